/*
 * Reads sprite tables and keeps their atlases, sprites, sheets and clips, which point at one
 * another. LoadFolder hands each table to LoadTable, which registers the atlas first, then its
 * sprites, then the sheets and clips that look those sprites up by name. Loading takes only the
 * size from an atlas image, and sprite rectangles are checked against that size. The pixels come
 * later from SpriteAtlas::Decode, which DecodeAtlases runs on one asynchronous task per atlas.
 */
#include "engine/render/SpriteCatalog.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace gs {
namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& file, const std::string& what) {
    throw std::runtime_error(file + ": " + what);
}

json ReadJson(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail(file, "cannot open the sprite table");
    try {
        return json::parse(in);
    } catch (const json::exception& e) {
        Fail(file, std::string("bad JSON: ") + e.what());
    }
}

// Decodes straight into an ARGB8888 surface (one image in memory, no conversion copy).
SurfacePtr DecodePng(const std::string& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0)
        Fail(file, std::string("cannot load the image: ") + image.message);
    // ARGB8888 names the channels of a 32-bit word from its high byte down, so on a little-endian
    // machine the bytes in memory run B, G, R, A.
    image.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    SurfacePtr argb(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width),
                                                   static_cast<int>(image.height), 32,
                                                   SDL_PIXELFORMAT_ARGB8888));
    if (!argb) {
        // A successful begin leaves libpng holding read state that the finishing call would
        // release; giving up before that call has to free it here.
        png_image_free(&image);
        Fail(file, std::string("cannot make room for the image: ") + SDL_GetError());
    }
    // The surface's pitch is passed as the row stride, so rows land correctly even if SDL pads
    // them.
    if (png_image_finish_read(&image, nullptr, argb->pixels, argb->pitch, nullptr) == 0) {
        png_image_free(&image);
        Fail(file, std::string("cannot decode the image: ") + image.message);
    }
    return argb;
}

uint32_t BigEndian(const unsigned char* bytes) {
    // Each byte is widened before its shift, so a high first byte cannot run into the sign bit of
    // an int. Bytes 0, 0, 4, 0 give 1024.
    return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 |
           uint32_t{bytes[3]};
}

// The width and height a PNG file declares in its header, without decoding it.
SizeI PngSize(const std::string& file) {
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::array<unsigned char, 24> header{};
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open the image " + file);
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    // A file shorter than the header fails the read and is rejected here too, before any of its
    // bytes are used.
    if (!in || !std::equal(std::begin(kSignature), std::end(kSignature), header.begin()) ||
        std::string_view(reinterpret_cast<const char*>(&header[12]), 4) != "IHDR") {
        throw std::runtime_error("the image " + file + " is not a PNG file");
    }
    const uint32_t width = BigEndian(&header[16]), height = BigEndian(&header[20]);
    // The upper limit keeps the casts to int below from turning a huge size negative.
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX)
        throw std::runtime_error("the image " + file + " has a bad size");
    return {static_cast<int>(width), static_cast<int>(height)};
}

template <std::size_t N>
std::array<float, N> Numbers(const json& value, const std::string& what) {
    // The errors thrown here name only the field; LoadTable's catch adds the file and the entry
    // being read.
    if (!value.is_array() || value.size() != N)
        throw std::invalid_argument(what + " must be an array of " + std::to_string(N) +
                                    " numbers");
    std::array<float, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        if (!value[i].is_number()) throw std::invalid_argument(what + " must hold numbers");
        out[i] = value[i].get<float>();
    }
    return out;
}

Sprite ParseSprite(const std::string& name, const json& entry, const SpriteAtlas* atlas,
                   float defaultPpu) {
    Sprite s;
    s.name = name;
    s.atlas = atlas;
    auto r = Numbers<4>(entry.at("rect"), "rect");
    s.rect = {static_cast<int>(r[0]), static_cast<int>(r[1]), static_cast<int>(r[2]),
              static_cast<int>(r[3])};
    if (entry.contains("pivot")) {
        auto p = Numbers<2>(entry["pivot"], "pivot");
        s.pivot = {p[0], p[1]};
    }
    if (entry.contains("border")) {
        auto b = Numbers<4>(entry["border"], "border");
        s.border = {static_cast<int>(b[0]), static_cast<int>(b[1]), static_cast<int>(b[2]),
                    static_cast<int>(b[3])};
    }
    // A sprite's own value wins over the table's: a 200-pixel-wide sprite is 2 units wide at the
    // default 100, but 4 if its entry says 50.
    s.pixelsPerUnit = entry.value("pixelsPerUnit", defaultPpu);
    // WorldWidth and WorldHeight divide by this value. The negated test turns away NaN as well as
    // zero and negatives.
    if (!(s.pixelsPerUnit > 0)) throw std::invalid_argument("pixelsPerUnit must be above zero");
    return s;
}

}  // namespace

SurfacePtr SpriteAtlas::Decode() const {
    SurfacePtr image =
        file.empty() ? SurfacePtr(SDL_DuplicateSurface(pixels.get())) : DecodePng(file);
    // Only the duplicated surface can be null here, since DecodePng throws instead of returning
    // null.
    if (!image) throw std::runtime_error("atlas " + name + ": cannot copy it: " + SDL_GetError());
    // The sprites were checked against the size read at load: a file changed since then must
    // not let them reach outside the image.
    if (image->w != width || image->h != height)
        Fail(file, "the image changed size since it was loaded");
    return image;
}

std::vector<SurfacePtr> DecodeAtlases(const std::vector<const SpriteAtlas*>& atlases) {
    std::vector<std::future<SurfacePtr>> pending;
    pending.reserve(atlases.size());
    for (const SpriteAtlas* atlas : atlases)
        pending.push_back(std::async(std::launch::async, [atlas] { return atlas->Decode(); }));
    std::vector<SurfacePtr> images;
    images.reserve(atlases.size());
    // Waiting in list order keeps each image at its atlas's index, whichever finishes first. get()
    // rethrows a failed decode, and the futures left over then wait for their threads as they are
    // destroyed, so no thread outlives the call with a pointer to an atlas.
    for (auto& image : pending) images.push_back(image.get());
    return images;
}

void SpriteCatalog::LoadFolder(const std::string& folder) {
    std::vector<std::filesystem::path> tables;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            tables.push_back(entry.path());
    }
    // A folder that cannot be opened yields an end iterator, so the loop above runs zero times and
    // the error surfaces here.
    if (ec) Fail(folder, "cannot read the art folder: " + ec.message());
    // Directory order is unspecified, and order matters: a sheet or clip can name sprites of
    // tables loaded earlier, and a later table replaces a sheet or clip of the same name.
    std::sort(tables.begin(), tables.end());
    for (const auto& table : tables) LoadTable(table.string());
}

void SpriteCatalog::LoadTable(const std::string& jsonFile) {
    json table = ReadJson(jsonFile);
    // Tracks the entry being read, so that the catch below can name it in the error. Loading stops
    // at the first bad entry, and what was added before it stays in the catalog.
    std::string current = "(table)";
    try {
        std::string image = table.at("atlas").get<std::string>();
        current = "atlas " + image;
        std::filesystem::path imagePath = std::filesystem::path(jsonFile).parent_path() / image;
        const SpriteAtlas* atlas =
            &AddImageFile(image, imagePath.string(), table.value("opaque", false));
        float ppu = table.value("pixelsPerUnit", 100.0f);
        for (const auto& [name, entry] : table.at("sprites").items()) {
            current = "sprite " + name;
            AddSprite(ParseSprite(name, entry, atlas, ppu));
        }
        // value() returns a copy and items() merely refers to it, so the copy needs a name to
        // outlive the loop.
        const json sheets = table.value("sheets", json::object());
        for (const auto& [name, list] : sheets.items()) {
            current = "sheet " + name;
            std::vector<const Sprite*> sheet;
            for (const auto& spriteName : list)
                sheet.push_back(&Get(spriteName.get<std::string>()));
            sheets_[name] = std::move(sheet);
        }
        const json clips = table.value("clips", json::object());
        for (const auto& [name, entry] : clips.items()) {
            current = "clip " + name;
            SpriteClip clip{name, {}, entry.value("fps", 10.0f), entry.value("loop", true)};
            for (const auto& frame : entry.at("frames"))
                clip.frames.push_back(&Get(frame.get<std::string>()));
            clips_[name] = std::move(clip);
        }
    } catch (const std::exception& e) {
        Fail(jsonFile, current + ": " + e.what());
    }
}

const SpriteAtlas& SpriteCatalog::AddAtlas(std::string name, SurfacePtr pixels, bool opaque) {
    if (!pixels) throw std::invalid_argument("atlas " + name + " has no pixels");
    SpriteAtlas atlas;
    atlas.name = std::move(name);
    // The size has to be read before the surface is moved into the atlas, which leaves `pixels`
    // null.
    atlas.width = pixels->w;
    atlas.height = pixels->h;
    atlas.pixels = std::move(pixels);
    atlas.opaque = opaque;
    return Keep(std::move(atlas));
}

const SpriteAtlas& SpriteCatalog::AddImageFile(std::string name, std::string file, bool opaque) {
    // Throws on a bad file before anything is stored, so a failed image leaves no atlas behind.
    const SizeI size = PngSize(file);
    SpriteAtlas atlas;
    atlas.name = std::move(name);
    atlas.file = std::move(file);
    atlas.width = size.w;
    atlas.height = size.h;
    atlas.opaque = opaque;
    return Keep(std::move(atlas));
}

const SpriteAtlas& SpriteCatalog::Keep(SpriteAtlas atlas) {
    // Shared by all catalogs and atomic, so ids stay unique even when catalogs are filled on
    // different threads.
    static std::atomic<uint64_t> nextId{1};
    atlas.id = nextId++;
    // Adding at the end of a deque leaves its other elements in place, so the atlas pointers held
    // by sprites stay valid.
    atlases_.push_back(std::move(atlas));
    return atlases_.back();
}

const Sprite& SpriteCatalog::AddSprite(Sprite sprite) {
    // Compares addresses, so a null atlas or an equal-looking one from another catalog finds no
    // match.
    auto owned = std::find_if(atlases_.begin(), atlases_.end(),
                              [&](const SpriteAtlas& a) { return &a == sprite.atlas; });
    if (owned == atlases_.end())
        throw std::invalid_argument("sprite " + sprite.name + " names an atlas of no catalog here");
    const RectI& r = sprite.rect;
    // In an atlas 64 pixels wide, x 54 with w 10 just fits, while x 55 ends at 65 and is refused.
    if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > owned->width ||
        r.y + r.h > owned->height) {
        throw std::invalid_argument("sprite " + sprite.name + " lies outside its atlas");
    }
    // Names are unique across all tables of the catalog. Without this test, emplace would silently
    // keep the first sprite and drop the new one.
    if (sprites_.contains(sprite.name))
        throw std::invalid_argument("sprite " + sprite.name + " is defined twice");
    std::string key = sprite.name;
    // An unordered_map keeps its elements in place when it grows, so this reference and the
    // pointers in sheets and clips survive later additions.
    return sprites_.emplace(std::move(key), std::move(sprite)).first->second;
}

const Sprite* SpriteCatalog::Find(std::string_view name) const {
    // NameHash and the transparent equality let the view be looked up without building a string.
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

const Sprite& SpriteCatalog::Get(std::string_view name) const {
    if (const Sprite* s = Find(name)) return *s;
    throw std::out_of_range("no sprite named " + std::string(name));
}

const std::vector<const Sprite*>* SpriteCatalog::Sheet(std::string_view name) const {
    auto it = sheets_.find(name);
    return it == sheets_.end() ? nullptr : &it->second;
}

const SpriteClip* SpriteCatalog::Clip(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteCatalog::SpriteNames() const {
    std::vector<std::string> names;
    names.reserve(sprites_.size());
    for (const auto& [name, sprite] : sprites_) names.push_back(name);
    // The map's own order is unspecified; sorting gives callers the same list for the same names.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace gs
