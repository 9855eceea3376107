#include "coordination/app_rows.h"
#include "core/global_settings.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "ui/frm_setup.h"

namespace {
constexpr long kFailureStyle = platform::kMbHelp | platform::kMbIconExclamation;  // 16432
constexpr long kFailureHelpContext = 50311;

// Sets up a ticked row, removes a cleared row that is coordinated now, and
// shows the row's failure; the next rows go on whatever happens here.
void ApplyRow(FrmSetup& form, const AppRow& row) {
  const bool ticked = sys().formHost.IsChecked(row.box);
  if (!ticked && !(GlobalSettings.*row.linked)) return;
  std::string message;
  if (row.entry(ticked, message)) return;
  form.DispMsgAndHelp(message, kFailureStyle, InLanguage(*row.title), App.HelpFile,
                      kFailureHelpContext);
}
}  // namespace

void FrmSetup::cmdOK_Click() {
  sys().formHost.SetVisible("", false);
  if (GlobalSettings.AnyAppAvailable) {
    for (const AppRow& row : AppRows()) {
      if (IsUsable(row)) ApplyRow(*this, row);
    }
    DispMsg(Txt("連携翻訳のｾｯﾄｱｯﾌﾟが終了しました。", "Exiting Application Translation setup."),
            platform::kMbIconInformation, App.Title);
  }
  UnloadFrmSetup();
}
