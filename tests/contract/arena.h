#pragma once
// The machine a contract case runs on: the in-memory one of the fakes in the
// unit suite, the real one in the win32 suite. Every row of a contract table
// runs on both, so that the fakes cannot drift from Windows.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/handles.h"
#include "platform/profile.h"
#include "platform/registry.h"

namespace contract {

// A file another program holds open, until this object goes.
class Holder {
 public:
  virtual ~Holder() = default;
  // What that program reads through its handle, from the start.
  virtual std::string Read() = 0;
};

class Arena {
 public:
  virtual ~Arena() = default;

  // Files: an empty folder the case works in, its full path without a
  // trailing separator; the current directory is put back when the case ends.
  virtual const std::string& Root() const = 0;
  virtual platform::FileSystem& Files() = 0;
  // Set-up with full paths.
  virtual void AddFolder(const std::string& path) = 0;
  virtual void AddFile(const std::string& path, const std::string& bytes,
                       std::uint32_t attributes = platform::kAttrArchive) = 0;
  virtual void AddJunction(const std::string& path, const std::string& target) = 0;
  // A symbolic link to the existing file target, and a second name (hard link) for it.
  virtual void AddFileLink(const std::string& path, const std::string& target) = 0;
  virtual void AddHardLink(const std::string& path, const std::string& target) = 0;
  // The existing file held open for reading by another program, which shares
  // reading and, when sharesDelete, deletion.
  virtual std::unique_ptr<Holder> Hold(const std::string& path, bool sharesDelete) = 0;
  // Whether a link can be opened as itself, and so deleted as a link: on
  // Windows; Wine 8 opens what a link leads to, and the adapter refuses it.
  virtual bool LinksOpenAsThemselves() = 0;
  // What is there now, looked at past the adapter: the entry's own
  // attributes (nullopt when absent) and the bytes a program reads.
  virtual std::optional<std::uint32_t> Attributes(const std::string& path) = 0;
  virtual std::string Content(const std::string& path) = 0;
  // The path with each name the system keeps an 8.3 alias for written in that form.
  virtual std::string ShortPath(const std::string& path) = 0;
  // A drive letter no volume has.
  virtual char MissingDrive() = 0;
  // UTF-8 text as this machine's code page stores it.
  virtual std::string Ansi(const std::string& utf8) = 0;

  // Profile files, read through the same file store.
  virtual platform::ProfileFiles& Profile() = 0;

  // The registry: a key of the current user's the case may fill, open with
  // every right, and removed when the case ends.
  virtual platform::Registry& Registry() = 0;
  virtual platform::RegKey ScratchKey() = 0;
  virtual const std::string& ScratchPath() const = 0;  // below HKEY_CURRENT_USER

  // Message boxes: shows one and presses Enter as its user would; the answer,
  // or nullopt when no box can be shown here.
  virtual std::optional<int> AnswerWithEnter(std::uint32_t style) = 0;
};

// The code pages this suite runs its cases in.
std::vector<unsigned> CodePages();
// A fresh arena in one of those code pages.
std::unique_ptr<Arena> MakeArena(unsigned codePage);

// A file as a Unicode INI file is stored: UTF-16 after its byte-order mark.
std::string UnicodeFile(const std::u16string& text);

}  // namespace contract
