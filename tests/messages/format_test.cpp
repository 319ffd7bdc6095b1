// The formatter fills a template's places in order and takes each argument as it is.
#include "messages/format.h"

#include <gtest/gtest.h>

namespace dsimplex::messages {
namespace {

TEST(MessageFormat, FillsEachPlaceOnceInOrder) {
  constexpr Template<0> kNone = "no places";
  constexpr Template<3> kThree = "{} and {}, then {}.";
  constexpr Template<2> kAdjacent = "{}{}";
  EXPECT_EQ(format(kNone), "no places");
  EXPECT_EQ(format(kThree, "a", "b", "c"), "a and b, then c.");
  // An argument's own "{}" is text, never a place to fill.
  EXPECT_EQ(format(kThree, "{}", "x{}", ""), "{} and x{}, then .");
  EXPECT_EQ(format(kAdjacent, "", ""), "");
  EXPECT_EQ(format(kAdjacent, std::string("\x80\xff"), "{"), "\x80\xff{");
}

}  // namespace
}  // namespace dsimplex::messages
