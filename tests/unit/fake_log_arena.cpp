// The log-output contract's machine in the unit suite: the fakes.
#include "fake_machine.h"
#include "log_arena.h"

namespace {

class FakeLogArena final : public contract::LogArena {
 public:
  // The root folder must exist before the log contract writes below it.
  FakeLogArena() { machine_.files.AddFolder(root_); }

  const std::string& Root() const override { return root_; }
  platform::LogOutput& Output() override { return machine_.logOutput; }
  void AddFolder(const std::string& path) override { machine_.files.AddFolder(path); }
  void AddFile(const std::string& path, const std::string& bytes,
               std::uint32_t attributes) override {
    machine_.files.AddFile(path, bytes, attributes);
  }
  // Both names show the file; either is a file of several names.
  void AddHardLink(const std::string& path, const std::string& existing) override {
    // The new name gets a copy of the existing file's content.
    machine_.files.AddFile(path, machine_.files.Content(existing));
    machine_.logOutput.hardLinked.insert(fakes::Folded(path));
    // Both folded names are marked, so the log output treats either as one file of several names.
    machine_.logOutput.hardLinked.insert(fakes::Folded(existing));
  }
  void AddFileLink(const std::string& path, const std::string& target) override {
    // Only a map entry from the folded name to the target is recorded; no file is made.
    machine_.logOutput.fileLinks[fakes::Folded(path)] = target;
  }
  std::optional<std::string> Content(const std::string& path) override {
    // A missing path or a folder gives nullopt, so no content is read for either.
    if (!machine_.files.IsFile(path)) return std::nullopt;
    return machine_.files.Content(path);
  }

 private:
  fakes::FakeMachine machine_;
  const std::string root_ = "C:\\LogContract";
};

}  // namespace

std::unique_ptr<contract::LogArena> contract::MakeLogArena() {
  // A new arena on each call, each with its own fake machine.
  return std::make_unique<FakeLogArena>();
}
