/*
 * Each file change of LoggedFileSystem runs on the wrapped file system first, and its result then
 * goes to Logged, which writes one log line and returns that result unchanged. Callers therefore
 * see exactly what the wrapped file system reported, success or failure.
 */
#include "core/logged_files.h"

#include "core/run_log.h"

namespace {

// "file copied: A -> B", or "file not copied: A -> B (error 5: Access is denied.)".
template <typename What>
platform::FileResult Logged(const char* done, const char* notDone, What&& what,
                            platform::FileResult result) noexcept {
  // The text is built in a lambda handed to LogEntry, so what() runs only when LogEntry asks for
  // the text. An empty result means success.
  LogEntry([&] {
    if (!result) return std::string(done) + ": " + what();
    return std::string(notDone) + ": " + what() + " (error " + std::to_string(result->code) + ": " +
           result->text + ")";
  });
  return result;
}

}  // namespace

platform::FileResult LoggedFileSystem::PlaceCopy(const std::string& from,
                                                 const std::string& to) noexcept {
  // The step runs as an argument, before Logged builds any text, so the log line always tells of a
  // step already done.
  return Logged(
      "file copied", "file not copied", [&] { return from + " -> " + to; },
      files_.PlaceCopy(from, to));
}

platform::FileResult LoggedFileSystem::DeleteFile(const std::string& path) noexcept {
  return Logged(
      "file deleted", "file not deleted", [&] { return path; }, files_.DeleteFile(path));
}

platform::FileResult LoggedFileSystem::DeleteFileBelow(const std::string& root,
                                                       const std::string& below) noexcept {
  // Only the log shows root and below joined by one backslash; the wrapped call still gets the two
  // parts separately.
  return Logged(
      "file deleted", "file not deleted", [&] { return root + "\\" + below; },
      files_.DeleteFileBelow(root, below));
}

platform::FileResult LoggedFileSystem::CreateFolder(const std::string& path) noexcept {
  return Logged(
      "folder created", "folder not created", [&] { return path; }, files_.CreateFolder(path));
}

platform::FileResult LoggedFileSystem::DeleteFolderTree(const std::string& path) noexcept {
  return Logged(
      "folder deleted with its contents", "folder not deleted", [&] { return path; },
      files_.DeleteFolderTree(path));
}
