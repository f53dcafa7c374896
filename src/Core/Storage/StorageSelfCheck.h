#pragma once

#include "Engine/Async/Cancellation.h"
#include "Engine/Async/Task.h"
#include "Engine/Ui/ImmediateGui.h"

#include <optional>
#include <vector>

namespace Veltra::Core::Storage {

/// A debugging overlay that tries out the file storage on this device, and reports on the screen and in the log.
class StorageSelfCheck : public ImmediateGui {
public:
    /// The overlay survives scene loads, and stays until its close button is pressed.
    static void Show();

private:
    struct Row {
        std::string Name;
        bool Ok = false;
        /// The check's answer, or its error's message.
        std::string Detail;
    };

    void OnStart() override { run().Forget(); }
    void OnDestroy() override { _run.Cancel(); }
    void OnGui() override;

    Task<> run();
    void runCheck(const std::string& name, std::string (*check)());
    int32_t passedCount() const;
    void logSummary() const;
    void drawReport(Rect area);
    void drawButtons(const Rect& area);

    std::vector<Row> _rows;
    bool _done = false;
    std::optional<GuiStyle> _style;
    CancellationSource _run;
};

} // namespace Veltra::Core::Storage
