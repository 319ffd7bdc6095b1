#include "lp/lp_answer.h"

#include <gtest/gtest.h>

namespace dsimplex {
namespace {}  // namespace
}  // namespace dsimplex
