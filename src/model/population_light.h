#pragma once

#include <cstdint>

// The light a density picture gathers per pixel, one 64-bit word a pixel
// and thread: the count of bodies in the top 13 bits, the sums of their
// red, green and blue (4 bits a body) in 17 bits each below. A word stops
// taking light at kLightWordFullCount bodies: the tone is full there, and
// every lane still has room, so a crowded pixel never wraps into a dark one.

inline constexpr int kLightChannelBits = 17;
inline constexpr int kLightCountShift = 3 * kLightChannelBits;  // 51
inline constexpr std::uint64_t kLightChannelMask = (std::uint64_t{1} << kLightChannelBits) - 1;
inline constexpr std::uint32_t kLightWordFullCount = (1u << (64 - kLightCountShift)) - 1;  // 8191
static_assert(kLightWordFullCount * 15ull <= kLightChannelMask, "a full word's channels must not carry");

// An ARGB32 colour as one body's light.
constexpr std::uint64_t LightOf(std::uint32_t argb) {
  // 8 bits to 4, rounded: 17 steps of the 4-bit value make 255.
  const auto lane = [argb](int shift) { return static_cast<std::uint64_t>((((argb >> shift) & 0xFFu) + 8) / 17); };
  return lane(0) | lane(8) << kLightChannelBits | lane(16) << (2 * kLightChannelBits) |
         std::uint64_t{1} << kLightCountShift;
}

// One body's light added to a word, nothing once it is full: no branch, so
// the hot loop stays as fast on a crowded pixel as on an empty one.
inline void AddLight(std::uint64_t& word, std::uint64_t light) {
  const std::uint64_t room = std::uint64_t{0} - static_cast<std::uint64_t>(word < (std::uint64_t{kLightWordFullCount} << kLightCountShift));
  word += light & room;
}

// Words of several threads summed, each lane wide enough for any count.
struct LightSum {
  std::uint32_t count = 0, red = 0, green = 0, blue = 0;

  void Add(std::uint64_t word) {
    count += static_cast<std::uint32_t>(word >> kLightCountShift);
    red += static_cast<std::uint32_t>((word >> (2 * kLightChannelBits)) & kLightChannelMask);
    green += static_cast<std::uint32_t>((word >> kLightChannelBits) & kLightChannelMask);
    blue += static_cast<std::uint32_t>(word & kLightChannelMask);
  }
};
