// Walls of aerated-concrete blocks, one block thick: the blocks for the wall
// less its openings, their volume, the thin-joint glue or the mortar of the
// joints, and the rebar of every fourth row. No Qt here.
//
// Everything is worked in whole millimetres and exact integers: a wall of
// L × H cm is L·10 × H·10 mm, and every result is rounded up once, at the end.
// Indices are the item indices of the panel's lists: the block sizes of
// blockSizeCount() items, the laying 0 "на клей", 1 "на раствор". An index
// outside its list is a programming error and throws std::out_of_range.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace kladomer {

// A block's length, height and thickness, mm; the wall is one block thick.
struct BlockSize {
    std::int32_t length;
    std::int32_t height;
    std::int32_t thickness;
    friend bool operator==(const BlockSize&, const BlockSize&) = default;
};

// The common sizes of wall blocks: 600 or 625 long; 200, 250 or 300 high;
// 100 to 500 thick. Listed by length, then height, then thickness.
int blockSizeCount();
BlockSize blockSize(int index);
// "600×250×300": length × height × thickness, mm.
std::string blockSizeText(const BlockSize& size);

enum class Laying { Glue, Mortar };
Laying laying(int index);
// The joint, mm: 3 on glue, 10 on mortar.
std::int32_t jointMm(Laying laying);

// The rebar laid along every reinforced row: two bars of this diameter, mm.
inline constexpr std::int32_t kBlockRebarBars = 2;
inline constexpr std::int32_t kBlockRebarDiameterMm = 8;

// An opening in the wall, cm.
struct WallOpening {
    std::int32_t width;
    std::int32_t height;
    friend bool operator==(const WallOpening&, const WallOpening&) = default;
};

// Whether an opening can be taken off a wall: both sizes whole positive cm.
bool isOpening(const WallOpening& opening);

struct BlockWallInput {
    // cm; nothing when what was typed is not a whole number.
    std::optional<std::int32_t> length;
    std::optional<std::int32_t> height;
    std::span<const WallOpening> openings;
    BlockSize size;
    Laying laying;
};

struct BlockWall {
    std::int32_t blocks;          // pieces
    std::int32_t blockLitres;     // the blocks' volume in dm³ (0.001 m³), rounded up
    std::int32_t glueKg;          // dry glue on glue; 0 on mortar
    std::int32_t mortarLitres;    // mortar on mortar; 0 on glue
    std::int32_t rows;            // rows of blocks up the wall
    std::int32_t reinforcedRows;  // the first and every fourth
    std::int32_t rebarCm;         // all the bars of the reinforced rows, cm
    friend bool operator==(const BlockWall&, const BlockWall&) = default;
};

// What stops the calculation, in the order the checks run.
enum class BlockWallProblem {
    Length,     // not a positive whole number of cm
    Height,     // not a positive whole number of cm
    Opening,    // an opening that is not positive whole cm
    NoNetArea,  // the openings take the whole wall
    TooLarge,   // a figure leaves the 32-bit range
};

struct BlockWallFault {
    BlockWallProblem problem;
    std::size_t opening = 0;  // the opening at fault, for Opening
    friend bool operator==(const BlockWallFault&, const BlockWallFault&) = default;
};

// The whole rule: the checks in their order, then every figure.
//   net area A = L × H − Σ openings;
//   blocks = ⌈A / ((l + j)(h + j))⌉, their volume blocks × l × h × t;
//   joint volume = A × t × (1 − l·h / ((l + j)(h + j)));
//   glue = ⌈joint volume × 1500 kg/m³⌉ (1.5 kg per m² per mm of joint),
//   mortar = ⌈joint volume × 1000 l/m³⌉;
//   rows = ⌈H / (h + j)⌉, reinforced rows = ⌈rows / 4⌉,
//   rebar = 2 bars × L × reinforced rows.
std::variant<BlockWall, BlockWallFault> blockWall(const BlockWallInput& input);

// The blocks' volume in m³ with three decimals: 8865 dm³ is "8.865".
std::string blockVolumeText(std::int32_t litres);
// Centimetres as metres, without trailing zeros: 6000 is "60", 6030 "60.3".
std::string metresText(std::int32_t cm);

}  // namespace kladomer
