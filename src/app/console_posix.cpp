/*
 * Passes text and bytes alike, unconverted, to the stdio stream of the channel; true means that
 * stdio took every byte, though some may still wait in its buffer.
 */
#include <unistd.h>

#include <cstdio>

#include "app/console.h"

namespace dsimplex::console {

namespace {

std::FILE* fileOf(Channel channel) { return channel == Channel::Out ? stdout : stderr; }

}  // namespace

bool isTerminal(Channel channel) { return isatty(fileno(fileOf(channel))) == 1; }

bool writeText(Channel channel, std::string_view text) { return writeBytes(channel, text); }

bool writeBytes(Channel channel, std::string_view bytes) {
  return std::fwrite(bytes.data(), 1, bytes.size(), fileOf(channel)) == bytes.size();
}

}  // namespace dsimplex::console
