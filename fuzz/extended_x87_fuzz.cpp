// The software extended real against the hardware x87, bit for bit, values
// and faults, for every operation. Input: one byte naming the operation, one
// byte saying where each operand comes from, then the operands: one byte
// indexing the committed edge values, or ten raw bytes (the x87 layout, made
// an encoding that arithmetic can produce). A last eight bytes, when present,
// are a double that must enter exactly.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "fuzz/check.h"
#include "tests/support/x87_differential.h"

namespace {

using kladomer::fuzz::check;
namespace x87 = kladomer::x87;

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::optional<x87::Bits> operand(bool fromTable) {
        if (fromTable) {
            if (size_ < 1) return std::nullopt;
            const auto index = data_[0] % std::size(x87::kEdgeValues);
            const bool negated = data_[0] >= 128;
            advance(1);
            x87::Bits b = x87::kEdgeValues[index];
            if (negated) b.signExponent ^= 0x8000;
            return b;
        }
        if (size_ < 10) return std::nullopt;
        const x87::Bits b = x87::canonicalBits(data_);
        advance(10);
        return b;
    }

    std::optional<std::uint64_t> word() {
        if (size_ < 8) return std::nullopt;
        std::uint64_t w;
        std::memcpy(&w, data_, 8);
        advance(8);
        return w;
    }

private:
    void advance(std::size_t n) {
        data_ += n;
        size_ -= n;
    }
    const std::uint8_t* data_;
    std::size_t size_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const x87::Operation op = x87::kOperations[data[0] % x87::kOperations.size()];
    const std::uint8_t sources = data[1];
    Input input(data + 2, size - 2);
    const auto a = input.operand((sources & 1) != 0);
    const auto b = input.operand((sources & 2) != 0);
    if (!a || !b) return 0;
    const x87::Outcome soft = x87::software(op, *a, *b), hard = x87::hardware(op, *a, *b);
    check(soft == hard, "the software extended real differs from the x87",
          x87::describe(op, *a, *b) + "\n*** software: " + x87::describe(soft) +
              "\n*** x87:      " + x87::describe(hard));

    if (const auto word = input.word()) {
        volatile double entered = std::bit_cast<double>(*word);
        const x87::Bits soft = x87::bitsOf(kladomer::Extended(std::bit_cast<double>(*word)));
        const x87::Bits hard = x87::bitsOf(static_cast<long double>(entered));
        check(soft == hard, "a double does not enter exactly", x87::describe(hard));
        const auto whole = static_cast<std::int64_t>(*word);
        check(
            x87::bitsOf(kladomer::Extended(whole)) == x87::bitsOf(static_cast<long double>(whole)),
            "a whole number does not enter exactly", std::to_string(whole));
    }
    return 0;
}
