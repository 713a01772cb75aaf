#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport {

/// The bytes of a text.
std::vector<std::uint8_t> Bytes(const std::string& text);
/// Bytes that do not compress, the same for a size and seed, so a bundle of them is about that large and a
/// second seed gives other contents.
std::vector<std::uint8_t> Noise(std::size_t size, unsigned seed = 1);

}  // namespace TestSupport
