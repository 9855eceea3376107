// The word processor's menu file "pelixapl.ini" of any content: the walk over
// its sections ends, reads nothing past its buffers, and finds the product's
// menu item only where the file holds it.
#include <cstdint>
#include <string>

#include "fuzzing_check.h"
#include "fuzzing_machine.h"
#include "wordproc/pelix_menu.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  FuzzMachine fuzz;
  fuzz.machine.codePage = (input.Byte() & 1) ? fakes::kWesternCodePage : fakes::kJapaneseCodePage;
  fuzz.machine.registry.SetString("HKLM\\Software\\Meridon\\Pelix_Common\\PELIXOPT", "Path",
                                  FuzzMachine::kPelixOption);
  const std::string bytes = input.Rest();
  fuzz.WriteFile(std::string(FuzzMachine::kPelixOption) + "\\pelixapl.ini", bytes);

  const bool found = IsPelixMenuItemInPlace();
  const std::string text = bytes.starts_with("\xFF\xFE")
                               ? fakes::FromUtf16(bytes.substr(2))
                               : fakes::FromAnsi(bytes, fuzz.machine.codePage);
  Require(!found || text.find("VELTA:翻訳") != std::string::npos,
          "the menu item was found in a file that does not hold it");
  Require(fuzz.machine.registry.OpenHandleCount() == 0, "a registry key was left open");
  return 0;
}
