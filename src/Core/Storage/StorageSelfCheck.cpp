/*
 * Runs the storage checks when the overlay starts and again on request, and shows the outcome.
 * `run` performs five checks directly and awaits a sixth, with one row for each, while `OnGui`
 * draws whatever rows exist so far. The cancellation source stands for the current run: a new run
 * replaces it and cancels the old one, so that an older run, resuming after its wait, can tell
 * that the rows are no longer its own.
 */
#include "Core/Storage/StorageSelfCheck.h"

#include "Core/Logger/VLogger.h"
#include "Core/Storage/StorageChecks.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"

namespace Veltra::Core::Storage {
namespace {

constexpr float ScreenMargin = 24;
constexpr float Gap = 8;
constexpr float ButtonHeight = 64;

// Takes `by` off every side, so a width of 100 with 8 becomes 84.
Rect inset(const Rect& area, float by)
{
    return Rect::FromCorners(area.Min() + by, area.Max() - by);
}

} // namespace

VELTRA_REGISTER(StorageSelfCheck)

void StorageSelfCheck::Show()
{
    const Ref<SceneObject> object = SceneObject::Create("StorageSelfCheck");
    object->KeepAcrossScenes();
    object->AddComponent<StorageSelfCheck>();
}

Task<> StorageSelfCheck::run()
{
    // Puts a fresh source in place and cancels the old one. The token must be taken after this, or
    // the run would hold one that is already cancelled.
    std::exchange(_run, {}).Cancel();
    const CancellationToken token = _run.Token();
    _rows.clear();
    _done = false;

    runCheck("GlobalBlock 同步写读", &StorageChecks::GlobalBlockValues);
    runCheck("GlobalBlock 复杂对象", &StorageChecks::GlobalBlockRecord);
    runCheck("UserBlock 按用户持久化", &StorageChecks::UserBlock);
    runCheck("Directory 创建/存在", &StorageChecks::FolderCreation);
    runCheck("IOUtils 字节读写", &StorageChecks::ByteFile);

    // Kept in a local during the wait, because `_rows` may by then have been cleared and filled by
    // a newer run.
    Row last{"IOUtils 异步写/读/追加"};
    try {
        last.Detail = co_await StorageChecks::AwaitedTextFile(token);
        last.Ok = true;
    } catch (const std::exception& error) {
        last.Detail = error.what();
    }

    // A run that was overtaken leaves the files to the new one.
    if (token == _run.Token())
        StorageChecks::CleanUp();
    // A cancelled run adds no row and logs no summary, whether it was overtaken or the overlay was
    // closed.
    if (token.IsCancelled())
        co_return;
    _rows.push_back(std::move(last));
    _done = true;
    logSummary();
}

void StorageSelfCheck::runCheck(const std::string& name, std::string (*check)())
{
    try {
        // The check runs before the row is added, so one that throws leaves only the failed row
        // from the handler.
        _rows.push_back({name, true, check()});
    } catch (const std::exception& error) {
        _rows.push_back({name, false, error.what()});
    }
}

int32_t StorageSelfCheck::passedCount() const
{
    return static_cast<int32_t>(std::ranges::count(_rows, true, &Row::Ok));
}

void StorageSelfCheck::logSummary() const
{
    VLOG_INFO(Format("[StorageSelfCheck] {0}/{1} 通过", passedCount(), _rows.size()));
    for (const Row& row : _rows) {
        if (row.Ok)
            VLOG_INFO("[StorageSelfCheck] [OK]   " + row.Name + "  " + row.Detail);
        else
            VLOG_ERROR("[StorageSelfCheck] [FAIL] " + row.Name + "  " + row.Detail);
    }
}

void StorageSelfCheck::OnGui()
{
    // Made at the first draw and kept, so the font does not follow later changes of the screen's
    // height. A height of 1350 gives 30; at 720 the division gives 16, and the minimum of 18
    // applies.
    if (!_style)
        _style = GuiStyle{.FontSize = std::max(18, Screen::Height() / 45)};

    const Rect box = inset(Screen::Area(), ScreenMargin);
    DrawBox(box);
    drawReport(inset(box, Gap));
    drawButtons(inset(box, Gap));
}

void StorageSelfCheck::drawReport(Rect area)
{
    const auto drawLine = [&](const std::string& text) {
        area.height = MeasureHeight(text, area.width, *_style);
        DrawLabel(area, text, *_style);
        area.y += area.height + Gap;
    };
    const std::string header =
        _done ? Format("存储自检 完成  {0}/{1}", passedCount(), _rows.size()) : "存储自检 运行中…";
    drawLine("<b><color=#ffffff>" + header + "</color></b>");
    for (const Row& row : _rows)
        drawLine(Format("<color={0}>{1} {2}</color>   <color=#999999>{3}</color>", row.Ok ? "#3ad13a" : "#ff4d4d",
                        row.Ok ? "[OK]  " : "[FAIL]", row.Name, row.Detail));
}

void StorageSelfCheck::drawButtons(const Rect& area)
{
    // The two buttons and the gap fill the width: of 408, each button gets 200, and the second
    // starts 208 to the right of the first.
    Rect button{area.x, area.Max().y - ButtonHeight, (area.width - Gap) / 2, ButtonHeight};
    if (DrawButton(button, "重跑", *_style))
        run().Forget();
    button.x += button.width + Gap;
    if (DrawButton(button, "关闭", *_style))
        Owner()->Destroy();
}

} // namespace Veltra::Core::Storage
