#pragma once

namespace ampacity {

// The three choices that pick an ampacity column. Each is a type of its own, so passing one
// where another is meant does not compile; the numbers are the codes the state stores.
enum class Material { Copper = 0, Aluminum = 1 };
enum class Installation { RacewayOrCable = 0, FreeAir = 1 };
// In the order the insulation button steps through them, starting from 60 °C.
enum class Insulation { Rated75 = 0, Rated90 = 1, Rated60 = 2 };

// Every value of each, in code order, for going through all columns.
inline constexpr Material kMaterials[] = {Material::Copper, Material::Aluminum};
inline constexpr Installation kInstallations[] = {Installation::RacewayOrCable,
                                                  Installation::FreeAir};
inline constexpr Insulation kInsulations[] = {Insulation::Rated75, Insulation::Rated90,
                                              Insulation::Rated60};

// The number a code is stored as, for messages.
template <typename Code>
constexpr int CodeNumber(Code code) {
  return static_cast<int>(code);
}

inline constexpr int kCopperSizeCount = 25;
inline constexpr int kAluminumSizeCount = 24;

}  // namespace ampacity
