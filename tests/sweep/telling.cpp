/*
 * Builds the failure texts each application may show when set up or removed by calling the
 * program's own message builders with a marked error and a one-character placeholder for every
 * folder and name, then turning the marked error number into that same placeholder. The learned
 * patterns live in file-level variables that IsFailureText, IsStartupErrorText and ProgramTitle
 * read, so LearnFailureTexts must run before any of them. Matching treats each placeholder as any
 * run of characters. Box titles are judged against the application rows' English titles, and box
 * styles by their button and icon bits.
 */
#include "telling.h"

#include <map>
#include <vector>

#include "coordination/app_rows.h"
#include "core/global_settings.h"
#include "core/last_error.h"
#include "core/message_text.h"
#include "core/titles.h"
#include "excel/excel_install_messages.h"
#include "excel/excel_uninstall_messages.h"
#include "fake_machine.h"
#include "office/app_running.h"
#include "platform/message_box.h"
#include "plugins/plugin_setup.h"
#include "powerpoint/powerpoint_install_messages.h"
#include "powerpoint/powerpoint_uninstall_messages.h"
#include "ui/startup_error.h"
#include "word/word_install_messages.h"
#include "word/word_uninstall_messages.h"

namespace sweep {

namespace {

// Stands for any text where a message takes a folder, an error or a name.
constexpr char kAny = '\x01';
// The error the texts are built with: its number and description become kAny.
constexpr std::uint32_t kMarkedError = 0x800A7A69;  // a server's runtime error 31337
// The decimal form of the marked error as it appears in a built text; Opened turns each occurrence
// into kAny.
constexpr const char* kMarkedNumber = "31337";

using Texts = std::vector<std::string>;
// Keyed by application and by set-up (true) or removal (false); filled by LearnFailureTexts and
// read by IsFailureText.
std::map<std::pair<AppKind, bool>, Texts> g_texts;
std::string g_startupError;
std::string g_programTitle;

// The text with the marked error number left open.
std::string Opened(std::string text) {
  // The search resumes at the replaced position, so each occurrence is replaced once: for example,
  // "error 31337: x" becomes "error \x01: x".
  for (auto at = text.find(kMarkedNumber); at != std::string::npos;
       at = text.find(kMarkedNumber, at)) {
    text.replace(at, std::string(kMarkedNumber).size(), 1, kAny);
  }
  return text;
}

// Whether text is the pattern with each kAny standing for any run of characters.
bool Matches(const std::string& pattern, const std::string& text) {
  // Splits the pattern at each kAny: "a\x01b\x01c" gives the pieces "a", "b" and "c", while a
  // pattern without kAny gives one piece.
  std::vector<std::string> pieces{""};
  for (const char c : pattern) {
    if (c == kAny) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  // With no placeholder, the text must equal the pattern exactly.
  if (pieces.size() == 1) return text == pattern;
  // The first piece must be a prefix of the text.
  if (text.rfind(pieces.front(), 0) != 0) return false;
  std::size_t at = pieces.front().size();
  // Each middle piece is taken at its earliest place after the previous one, which leaves the most
  // room for the pieces that follow.
  for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
    at = text.find(pieces[i], at);
    if (at == std::string::npos) return false;
    at += pieces[i].size();
  }
  const std::string& last = pieces.back();
  // The last piece must end the text without overlapping what is already matched: for the pattern
  // "ab\x01b" and the text "ab", at is 2, and 2 + 1 exceeds 2, so there is no match.
  return text.size() >= at + last.size() &&
         text.compare(text.size() - last.size(), last.size(), last) == 0;
}

// Passed wherever a builder takes a folder or a name, so that part of the text stays open.
const std::string kFolder(1, kAny);

Texts WordTexts(bool install) {
  if (install) {
    return {WordTooOldMessage(),
            FilesMissingMessage(),
            NoStartupFolderMessage(),
            RecordFailedMessage(),
            WordDidNotStartMessage() + "\r\n" + ErrorLine(),
            AddinNotRegisteredMessage() + "\r\n" + ErrorLine(),
            NoWritePermissionMessage(true, kFolder),
            NoWritePermissionMessage(false, kFolder),
            InstallationFailedMessage(kFolder)};
  }
  return {WordTooOldForRemovalMessage(),
          WordSettingsProblemMessage(),
          WordDidNotStartForRemovalMessage() + "\r\n" + ErrorLine(),
          NoWritePermissionForRemovalMessage(true, kFolder),
          NoWritePermissionForRemovalMessage(false, kFolder),
          RemovalFailedMessage(kFolder)};
}

Texts ExcelTexts(bool install) {
  if (install) {
    return {ExcelTooOldMessage(),
            ExcelFilesMissingMessage(),
            ExcelRecordFailedMessage(),
            ExcelDidNotStartMessage() + "\r\n" + ErrorLine(),
            ExcelAddinNotRegisteredMessage() + "\r\n" + ErrorLine(),
            ExcelNoWritePermissionMessage(true, kFolder),
            ExcelNoWritePermissionMessage(false, kFolder),
            ExcelInstallationFailedMessage(kFolder)};
  }
  return {
      ExcelTooOldForRemovalMessage(), ExcelDidNotStartForRemovalMessage() + "\r\n" + ErrorLine(),
      ExcelNoWritePermissionForRemovalMessage(true, kFolder),
      ExcelNoWritePermissionForRemovalMessage(false, kFolder), ExcelRemovalFailedMessage(kFolder)};
}

Texts PowerPointTexts(bool install) {
  if (install) {
    return {PowerPointTooOldMessage(),
            PowerPointAddinMissingMessage(),
            PowerPointKeyNotCreatedMessage(),
            PowerPointRegistrationNotCreatedMessage(),
            PowerPointPathNotRegisteredMessage(),
            PowerPointAutoLoadNotSetMessage(),
            PowerPointRecordNotWrittenMessage(),
            PowerPointNoWritePermissionMessage(true, kFolder),
            PowerPointNoWritePermissionMessage(false, kFolder),
            PowerPointInstallationFailedMessage(kFolder)};
  }
  return {PowerPointTooOldForRemovalMessage(),
          PowerPointNoWritePermissionForRemovalMessage(true, kFolder),
          PowerPointNoWritePermissionForRemovalMessage(false, kFolder),
          PowerPointRemovalFailedMessage(kFolder), PowerPointRegistrationStaysMessage()};
}

// The plug-in texts name administrator rights on the NT family only.
Texts PluginTexts(fakes::FakeMachine& machine, std::string (*message)(bool), bool install) {
  Texts texts;
  // The plug-in message is built once per platform id, because its text depends on the system's
  // version; this machine keeps the last id that was set.
  for (const std::uint32_t platformId : {platform::kPlatformWin32Nt, std::uint32_t{1}}) {
    machine.osVersion.info.platformId = platformId;
    texts.push_back(message(install));
  }
  return texts;
}

Texts TextsOf(fakes::FakeMachine& machine, AppKind app, bool install) {
  switch (app) {
    case AppKind::Word:
      return WordTexts(install);
    case AppKind::Excel:
      return ExcelTexts(install);
    case AppKind::PowerPoint:
      return PowerPointTexts(install);
    case AppKind::Acrobat:
      return PluginTexts(machine, AcrobatPluginFailureMessage, install);
    case AppKind::Reader:
      return PluginTexts(machine, ReaderPluginFailureMessage, install);
    case AppKind::Pelix:
      return {};  // its installer tells its own failures
  }
  return {};
}

}  // namespace

void LearnFailureTexts() {
  fakes::FakeMachine machine;
  platform::Install(&machine.services);
  // The tool bar name is set to the placeholder so that texts quoting it leave it open; the
  // settings are reset at the end so that scenarios start from the defaults.
  GlobalSettings = {};
  GlobalSettings.ToolBarName = kFolder;
  ClearLastError();
  // ErrorLine and the builders report this error: its description is the placeholder, and its
  // number shows as 31337, which Opened then opens.
  RaiseLastError({kMarkedError, kFolder});
  for (const AppRow& row : AppRows()) {
    const AppKind app = row.kind;
    for (const bool install : {true, false}) {
      Texts texts = TextsOf(machine, app, install);
      // Only the three Office applications get the running-application text, both for set-up and
      // for removal.
      if (app == AppKind::Word || app == AppKind::Excel || app == AppKind::PowerPoint) {
        texts.push_back(AppRunningMessage(NameOf(app)));
      }
      for (std::string& text : texts) text = Opened(text);
      g_texts[{app, install}] = std::move(texts);
    }
  }
  g_startupError = Opened(StartupErrorMessage({31337, kFolder}));
  g_programTitle = ApplicationTitle();
  ClearLastError();
  GlobalSettings = {};
  // Uninstalls the local machine before it is destroyed; each scenario installs its own.
  platform::Install(nullptr);
}

bool IsFailureText(AppKind app, bool install, const std::string& text) {
  // An application and direction that were never learned get an empty list here, which matches no
  // text.
  for (const std::string& pattern : g_texts[{app, install}]) {
    if (Matches(pattern, text)) return true;
  }
  return false;
}

bool IsStartupErrorText(const std::string& text) { return Matches(g_startupError, text); }

std::optional<AppKind> AppOfTitle(const std::string& title) {
  for (const AppRow& row : AppRows()) {
    // Compares against the English title only.
    if (title == row.title->english) return row.kind;
  }
  return std::nullopt;
}

const std::string& ProgramTitle() { return g_programTitle; }

bool IsFailureStyle(std::uint32_t style) {
  constexpr std::uint32_t kIconStop = 16;
  // The low four bits hold the buttons and the next four hold the icon; any other bits are
  // ignored.
  const std::uint32_t buttons = style & 0xF;
  const std::uint32_t icon = style & 0xF0;
  return buttons == platform::kMbOk && (icon == platform::kMbIconExclamation || icon == kIconStop);
}

// Only the button bits are compared, so a question box with any icon passes.
bool IsQuestionStyle(std::uint32_t style) { return (style & 0xF) == platform::kMbYesNo; }

const char* NameOf(AppKind app) {
  switch (app) {
    case AppKind::Word:
      return "Word";
    case AppKind::Excel:
      return "Excel";
    case AppKind::PowerPoint:
      return "PowerPoint";
    case AppKind::Acrobat:
      return "Acrobat";
    case AppKind::Reader:
      return "Reader";
    case AppKind::Pelix:
      return "PELIX";
  }
  // This is reached only for a value outside the listed kinds.
  return "";
}

}  // namespace sweep
