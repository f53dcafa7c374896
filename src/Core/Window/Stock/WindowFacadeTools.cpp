#include "Core/Window/Stock/WindowFacadeTools.h"

#include "Core/Window/Stock/UI_Alert.h"
#include "Core/Window/Stock/UI_Blank.h"
#include "Core/Window/Stock/UI_Confirm.h"
#include "Core/Window/Stock/UI_Loading.h"
#include "Core/Window/Stock/UI_Tips.h"
#include "Core/Window/WindowMgr.h"

namespace Veltra::Core::WindowFacadeTools {
namespace {

template <class Window>
void openWith(AnyValue data)
{
    WindowMgr::I().OpenWindow<Window>(WindowParameter::WithData(std::move(data))).Forget();
}

} // namespace

void ShowAlert(AlertArgs data)
{
    openWith<UI_Alert>(std::move(data));
}

void ShowConfirm(ConfirmArgs data)
{
    openWith<UI_Confirm>(std::move(data));
}

void ShowTip(std::string content, float duration)
{
    openWith<UI_Tips>(UI_Tips::Tip(std::move(content), duration));
}

void ShowBlank()
{
    WindowMgr::I().OpenWindow<UI_Blank>().Forget();
}

void HideBlank()
{
    WindowMgr::I().CloseWindow<UI_Blank>();
}

void ShowLoading(std::string tipStr)
{
    openWith<UI_Loading>(std::move(tipStr));
}

void HideLoading()
{
    WindowMgr::I().CloseWindow<UI_Loading>();
}

} // namespace Veltra::Core::WindowFacadeTools
