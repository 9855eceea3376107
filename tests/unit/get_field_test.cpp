/*
 * Checks GetField against a table of texts split on a comma. Fields count from 1, and a field past
 * the end, or one between two adjacent commas, gives an empty string.
 */
#include "core/get_field.h"

#include <gtest/gtest.h>

namespace {

struct FieldCase {
  std::int16_t field;
  const char* text;
  const char* expected;
};

TEST(GetField, PicksTheNthCommaSeparatedField) {
  const FieldCase cases[] = {
      {1, "a,b,c", "a"},
      {2, "a,b,c", "b"},
      {3, "a,b,c", "c"},
      {4, "a,b,c", ""},
      {2, "a,,c", ""},
      {3, "a,,c", "c"},
      {1, "", ""},
      {2, "a", ""},
      {1, "abc", "abc"},
      {3, "a,b,", ""},
      {1, ",b", ""},
      {2, ",b", "b"},
      {2, "VELTA120.dot,VELTA120.xla,VELTA120.ppa", "VELTA120.xla"},
      {1, "翻訳,ｾｯﾄ", "翻訳"},
      {2, "翻訳,ｾｯﾄ", "ｾｯﾄ"},
  };
  for (const auto& c : cases) {
    // The field number and text streamed after the check name the failing row.
    EXPECT_EQ(GetField(c.field, c.text, ","), c.expected) << c.field << " of \"" << c.text << '"';
  }
}

}  // namespace
