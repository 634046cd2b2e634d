/*
 * Draws an account's picture from its id and encodes it as a PNG held in a string. The id's hash
 * picks a colour and a 5 by 5 grid of cells, the grid is painted into an RGB buffer, and libpng
 * writes that buffer out. No state is kept between calls, so an id gives the same picture each
 * time, and a change to the hash or the sizes changes the pictures of existing accounts.
 */
#include "server/service/Avatar.h"

#include <png.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "server/service/Secrets.h"

namespace gs::cloud {

namespace {

constexpr int kCells = 5;
constexpr int kCellPixels = 16;
constexpr int kMargin = 8;
// 5 cells of 16 pixels and two margins of 8 make 96 pixels a side.
constexpr int kSize = kCells * kCellPixels + 2 * kMargin;
constexpr std::array<uint8_t, 3> kBackground{240, 236, 226};

struct Pattern {
    std::array<uint8_t, 3> colour{};
    std::array<bool, kCells * kCells> filled{};
};

// The hash's first bytes colour the blocks; the next ones fill the left half, mirrored.
Pattern PatternOf(const std::string& userId) {
    const std::string hex = TokenHash(userId);
    auto byteAt = [&](size_t i) {
        return static_cast<uint8_t>(std::stoi(hex.substr(i * 2, 2), nullptr, 16));
    };
    Pattern pattern;
    // Keeps each channel between 64 and 191 (a byte of 255 gives 64 + 127), darker than any
    // background channel.
    for (size_t i = 0; i < 3; ++i) pattern.colour[i] = static_cast<uint8_t>(64 + byteAt(i) / 2);
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column <= kCells / 2; ++column) {
            // Three cells a row use hash bytes 3 to 17 of 32, one bit each; the last is row 4,
            // column 2.
            const bool on = (byteAt(3 + static_cast<size_t>(row * 3 + column)) & 1) != 0;
            pattern.filled[static_cast<size_t>(row * kCells + column)] = on;
            pattern.filled[static_cast<size_t>(row * kCells + kCells - 1 - column)] = on;
        }
    }
    return pattern;
}

std::vector<uint8_t> Pixels(const Pattern& pattern) {
    std::vector<uint8_t> pixels(static_cast<size_t>(kSize * kSize * 3));
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const int row = (y - kMargin) / kCellPixels;
            const int column = (x - kMargin) / kCellPixels;
            // Division truncates toward zero, so x = 3 gives column 0 although it lies in the
            // margin; hence the separate margin tests.
            const bool inside = y >= kMargin && x >= kMargin && row < kCells && column < kCells;
            const bool on = inside && pattern.filled[static_cast<size_t>(row * kCells + column)];
            const auto& colour = on ? pattern.colour : kBackground;
            for (size_t c = 0; c < 3; ++c)
                pixels[static_cast<size_t>((y * kSize + x) * 3) + c] = colour[c];
        }
    }
    return pixels;
}

void AppendBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<std::string*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), size);
}

}  // namespace

std::string AvatarPng(const std::string& userId) {
    std::vector<uint8_t> pixels = Pixels(PatternOf(userId));
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png == nullptr ? nullptr : png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("cannot start a PNG");
    }
    std::string out;
    // The rows point into `pixels`, which must not be resized before the write ends.
    std::vector<png_bytep> rows(kSize);
    for (int y = 0; y < kSize; ++y)
        rows[static_cast<size_t>(y)] = &pixels[static_cast<size_t>(y * kSize * 3)];
    // libpng reports an error by jumping back here with a nonzero result, so the structs are freed
    // before the throw.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot write a PNG");
    }
    png_set_write_fn(png, &out, &AppendBytes, nullptr);
    png_set_IHDR(png, info, kSize, kSize, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace gs::cloud
