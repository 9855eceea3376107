/*
 * Prepares the dialog before it is shown. InitDialog makes the window, sets the button captions in
 * the current language and works out whether any application row is usable. It then writes the
 * note and sets each box from the settings. It returns false, after a box, only when the run was
 * not started automatically and no row is usable.
 */
#include "coordination/app_rows.h"
#include "core/global_settings.h"
#include "platform/message_box.h"
#include "platform/platform.h"
#include "ui/frm_setup.h"

namespace {

std::string NothingToSetUp() {
  return Txt("連携翻訳のｾｯﾄｱｯﾌﾟが可能なｱﾌﾟﾘｹｰｼｮﾝがｲﾝｽﾄｰﾙされていません。",
             "No application that enables Application Translation setup is installed.");
}

std::string StartMenuHint() {
  if (IsJapanese()) {
    return std::string("連携翻訳のｾｯﾄｱｯﾌﾟは、 VELTA ﾒｲﾝｳｨﾝﾄﾞｳの") +
           "[環境設定] ﾒﾆｭｰ、またはｽﾀｰﾄﾒﾆｭｰの" + "[ﾌﾟﾛｸﾞﾗﾑ]-[VELTA V13.0]-[ﾂｰﾙ] ﾒﾆｭｰからも" +
           "起動できます。";
  }
  const std::string q = "\"";
  return "Setup Application Translation can be started from" + std::string(" the ") + q +
         "Environment" + q + " menu in the " + q + "VELTA Main" + " Window" + q + " or from " + q +
         "Programs" + q + " - " + q + "VELTA V13.0" + q + " menu.";
}

std::string CloseCheckedApplications() {
  return Txt("[OK] ﾎﾞﾀﾝをｸﾘｯｸする前に、ﾁｪｯｸが付いているｱﾌﾟﾘｹｰｼｮﾝはすべて終了させてください。",
             "Please terminate all the checked applications before clicking the OK button.");
}

void ShowBoxes() {
  auto& host = sys().formHost;
  for (const AppRow& row : AppRows()) {
    // A box shows when the product component is installed. It can be ticked only when a version
    // was found, and it starts ticked when the application is coordinated now.
    host.SetVisible(row.box, GlobalSettings.*row.component);
    host.SetEnabled(row.box, !(GlobalSettings.*row.version).empty());
    host.SetChecked(row.box, GlobalSettings.*row.linked);
  }
}

}  // namespace

bool FrmSetup::InitDialog() {
  hWnd();  // the dialog is wanted: now its window is made
  auto& s = GlobalSettings;
  auto& host = sys().formHost;
  host.SetCaption("cmdOK", "OK");
  host.SetCaption("cmdCancel", Txt("ｷｬﾝｾﾙ", "Cancel"));
  host.SetCaption("cmdHelp", Txt("ﾍﾙﾌﾟ(&H)", "&Help"));
  s.AnyAppAvailable = false;
  // Reset first so that a value from an earlier call cannot stay true; it ends true when any row
  // is usable.
  for (const AppRow& row : AppRows()) s.AnyAppAvailable = s.AnyAppAvailable || IsUsable(row);

  std::string note;
  if (!s.AutoStarted && !s.AnyAppAvailable) {
    DispMsg(NothingToSetUp() + "\r\n" +
                Txt("連携翻訳のｾｯﾄｱｯﾌﾟを終了します。", "Exiting Application Translation setup."),
            platform::kMbIconExclamation, App.Title);
    return false;
  }
  // Started automatically, the note holds the hint and the request to close applications, or only
  // the nothing-to-set-up text with OK disabled below. Started by hand, it holds only the request.
  if (s.AutoStarted) note = s.AnyAppAvailable ? StartMenuHint() + "\r\n" : NothingToSetUp();
  if (s.AnyAppAvailable) note += CloseCheckedApplications();
  host.SetCaption("txtNote", note);
  ShowBoxes();
  host.SetEnabled("cmdOK", s.AnyAppAvailable);
  return true;
}
