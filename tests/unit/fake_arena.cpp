// The contract tables' machine in the unit suite: the fakes, once in each
// code page, so that what they do is what Windows does whatever the locale.
#include "arena.h"
#include "fake_machine.h"

namespace {

// Wraps the fake file system's holder so the contract tables see only contract::Holder.
class FakeHolder final : public contract::Holder {
 public:
  explicit FakeHolder(std::unique_ptr<fakes::FakeFileSystem::Holder> held)
      : held_(std::move(held)) {}
  std::string Read() override { return held_->Read(); }

 private:
  // Owned here; the file stays held for as long as this object lives.
  std::unique_ptr<fakes::FakeFileSystem::Holder> held_;
};

// Each arena owns its own fake machine, so contract tables share no state across arenas or code
// pages.
class FakeArena final : public contract::Arena {
 public:
  explicit FakeArena(unsigned codePage) {
    // Set before any file or key is added, so every name is handled in this code page.
    machine_.codePage = codePage;
    // The root the contract tables work below must exist first.
    machine_.files.AddFolder(root_);
    machine_.registry.AddKey(std::string("HKCU\\") + scratch_);
    // The scratch key is added and then opened once; ScratchKey hands out this same handle on
    // every call.
    scratchKey_ = *machine_.registry.OpenKey(platform::kHkeyCurrentUser, scratch_, 0xF003F);
  }

  const std::string& Root() const override { return root_; }
  platform::FileSystem& Files() override { return machine_.files; }
  void AddFolder(const std::string& path) override { machine_.files.AddFolder(path); }
  void AddFile(const std::string& path, const std::string& bytes,
               std::uint32_t attributes) override {
    machine_.files.AddFile(path, bytes, attributes);
  }
  void AddJunction(const std::string& path, const std::string& target) override {
    // Junctions are added with flags 0.
    machine_.files.AddJunction(path, target, 0);
  }
  void AddFileLink(const std::string& path, const std::string& target) override {
    machine_.files.AddFileLink(path, target);
  }
  void AddHardLink(const std::string& path, const std::string& target) override {
    machine_.files.AddHardLink(path, target);
  }
  std::unique_ptr<contract::Holder> Hold(const std::string& path, bool sharesDelete) override {
    return std::make_unique<FakeHolder>(machine_.files.Hold(path, sharesDelete));
  }
  // The fake always reports that a link opens as itself.
  bool LinksOpenAsThemselves() override { return true; }
  std::optional<std::uint32_t> Attributes(const std::string& path) override {
    return machine_.files.Attributes(path);
  }
  std::string Content(const std::string& path) override { return machine_.files.Content(path); }
  std::string ShortPath(const std::string& path) override { return machine_.files.ShortPath(path); }
  // Always answers 'Q' as the drive that is absent.
  char MissingDrive() override { return 'Q'; }
  std::string Ansi(const std::string& utf8) override {
    // Converts through the arena's own code page, the same one the fake machine uses.
    return fakes::ToAnsi(utf8, machine_.codePage);
  }
  platform::ProfileFiles& Profile() override { return machine_.profile; }
  platform::Registry& Registry() override { return machine_.registry; }
  platform::RegKey ScratchKey() override { return scratchKey_; }
  const std::string& ScratchPath() const override { return scratch_; }
  // Shows a fixed box with the given style and returns the fake message box's answer.
  std::optional<int> AnswerWithEnter(std::uint32_t style) override {
    return machine_.messageBoxes.Show("text", "title", style, "", 0);
  }

 private:
  fakes::FakeMachine machine_;
  const std::string root_ = "C:\\Contract";
  const std::string scratch_ = "Software\\LinkPrepContract";
  platform::RegKey scratchKey_ = 0;
};

}  // namespace

// Every contract table runs once in each of these two code pages.
std::vector<unsigned> contract::CodePages() {
  return {fakes::kJapaneseCodePage, fakes::kWesternCodePage};
}

std::unique_ptr<contract::Arena> contract::MakeArena(unsigned codePage) {
  // A fresh arena each call, so no table sees another's files or keys.
  return std::make_unique<FakeArena>(codePage);
}
