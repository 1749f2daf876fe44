/*
 * Turns a folder of content into the sorted list of entries a bundle is written from.
 * CollectEntries runs a Packer once: it lists the files, remembers the whole list, then packs each
 * file by the type its extension gives. Most files go in byte for byte, while an image yields a
 * texture and a sprite under one name, and a material is rewritten to point at its texture's full
 * name. Contents are parsed here so that a broken description fails the build, with the file named
 * in an engine::AssetError.
 */
#include "tools/bundlepack/folder_packer.h"

#include <algorithm>
#include <map>
#include <set>
#include <system_error>

#include "engine/assets/asset_description.h"
#include "engine/assets/asset_error.h"
#include "engine/assets/material_asset.h"
#include "engine/assets/sprite_description.h"
#include "engine/render/render_error.h"
#include "engine/render/texture_codec.h"
#include "engine/storage/files.h"
#include "engine/text/case.h"

namespace bundlepack {
namespace {

namespace fs = std::filesystem;
using engine::AssetError;
using engine::AssetType;
using engine::BundleEntry;

constexpr std::string_view kSpriteSidecar = ".sprite";

// Dot-files and the folder's notes are not content.
bool IsSkipped(const fs::path& relative) {
    // Every part of the path is looked at, so a folder whose name starts with a dot hides all that
    // lies below it.
    for (const fs::path& part : relative) {
        if (part.string().starts_with('.')) {
            return true;
        }
    }
    return engine::ToLowerInvariant(relative.extension().string()) == ".md";
}

std::string Extension(const fs::path& path) {
    return engine::ToLowerInvariant(path.extension().string());
}

// `shown` is the path as error messages give it, relative to the root and without the machine's
// own folders.
std::vector<std::uint8_t> ReadFile(const fs::path& path, const std::string& shown) {
    std::optional<std::vector<std::uint8_t>> bytes = engine::ReadAllBytes(path);
    if (!bytes) {
        throw AssetError(shown + ": cannot read the file");
    }
    return std::move(*bytes);
}

std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> AsBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Files to pack, relative to the root with '/' separators, sorted so that a bundle's bytes
// depend on its content only.
std::vector<std::string> ListFiles(const PackOptions& options) {
    // Works in two ways: with no files named it walks the whole root, otherwise it checks each
    // named file. Both fill the same set, which sorts the paths and drops a file named twice.
    std::error_code error;
    if (!fs::is_directory(options.root, error)) {
        throw AssetError(options.root.string() + ": no such folder");
    }
    std::set<std::string> relative;
    if (options.files.empty()) {
        // A failed step sets `error` and turns the iterator into the end one, so the loop simply
        // stops. The check after the loop is what tells a broken listing from a finished one.
        for (fs::recursive_directory_iterator it(options.root, error), end; it != end;
             it.increment(error)) {
            if (error) {
                break;
            }
            if (it->is_regular_file(error)) {
                relative.insert(it->path().lexically_relative(options.root).generic_string());
            }
        }
        if (error) {
            throw AssetError(options.root.string() +
                             ": cannot list the folder: " + error.message());
        }
    } else {
        // Root and files are both made canonical before they are compared, so links and ".." are
        // resolved first. With root /a/b, the file "../c.png" becomes /a/c.png, which is
        // "../c.png" relative to the root, and is refused.
        fs::path root = fs::weakly_canonical(options.root, error);
        for (const fs::path& file : options.files) {
            fs::path full =
                fs::weakly_canonical(file.is_absolute() ? file : options.root / file, error);
            fs::path inside = full.lexically_relative(root);
            if (error || inside.empty() || *inside.begin() == "..") {
                throw AssetError(file.string() + ": not below the root " + options.root.string());
            }
            if (!fs::is_regular_file(full, error)) {
                throw AssetError(file.string() + ": no such file");
            }
            relative.insert(inside.generic_string());
        }
    }
    std::vector<std::string> files;
    for (const std::string& path : relative) {
        // Applies to files named by the caller as well: a named ".md" file is left out without an
        // error.
        if (!IsSkipped(path)) {
            files.push_back(path);
        }
    }
    return files;
}

// Holds the state of one packing run. Meant for a single Run, which moves the entries out at its
// end.
class Packer {
public:
    explicit Packer(const PackOptions& options) : options(options) {}

    std::vector<BundleEntry> Run() {
        std::vector<std::string> files = ListFiles(options);
        // Filled before the first file is packed, because a material may sort ahead of its
        // texture: "a.mat" is packed before "b.png" and still has to find it.
        packed.insert(files.begin(), files.end());
        for (const std::string& file : files) {
            Pack(file);
        }
        // A texture and its sprite share a name, so the type breaks the tie and the order is the
        // same on every run.
        std::sort(entries.begin(), entries.end(), [](const BundleEntry& a, const BundleEntry& b) {
            return a.name != b.name ? a.name < b.name : a.type < b.type;
        });
        return std::move(entries);
    }

private:
    void Pack(const std::string& file) {
        std::string extension = Extension(file);
        // "hero.png.sprite" belongs to "hero.png". It makes no entry itself, but a sidecar whose
        // image is gone is an error, so that a renamed image does not silently lose its cut.
        if (extension == kSpriteSidecar) {
            std::string image = file.substr(0, file.size() - kSpriteSidecar.size());
            if (!fs::is_regular_file(options.root / image)) {
                throw AssetError(file + ": a sprite sidecar without its image '" + image + "'");
            }
            return;  // read with its image
        }
        std::optional<AssetType> type = TypeForExtension(extension);
        if (!type) {
            throw AssetError(file + ": no asset type for the extension '" + extension + "'");
        }
        // Plain joining: a prefix meant as a folder has to bring its own '/'.
        std::string name = options.prefix + file;
        std::vector<std::uint8_t> bytes = ReadFile(options.root / file, file);
        try {
            switch (*type) {
                case AssetType::Texture:
                    // Returns at once, as PackImage adds its two entries itself; the other types
                    // share the push at the end.
                    PackImage(file, name, bytes);
                    return;
                case AssetType::Material:
                    bytes = PackMaterial(bytes);
                    break;
                case AssetType::Font:
                    // The value is not kept. The call is there for its check, so that a bad
                    // description fails now; the file's bytes go in unchanged. The same holds for
                    // templates below.
                    engine::SingleDescriptionValue(AsText(bytes), "resource");
                    break;
                case AssetType::ObjectTemplate:
                    engine::SingleDescriptionValue(AsText(bytes), "template");
                    break;
                default:
                    break;
            }
        } catch (const AssetError& e) {
            // The checks know only the contents, so the file's name is put in front here. An error
            // in a sidecar ends up with both: "hero.png: hero.png.sprite: ...".
            throw AssetError(file + ": " + e.what());
        }
        entries.push_back({std::move(name), *type, std::move(bytes)});
    }

    void PackImage(const std::string& file, const std::string& name,
                   std::vector<std::uint8_t>& bytes) {
        engine::TexturePtr texture;
        try {
            // Decoded only to prove the image readable and to check the sprite against it. The
            // bundle gets the file's original bytes, not a new encoding.
            texture = engine::DecodeTexture(bytes, name);
        } catch (const engine::RenderError& e) {
            // Turned into an AssetError because that is the only type Pack catches to add the
            // file's name.
            throw AssetError(std::string("not a readable image: ") + e.what());
        }
        engine::SpriteDescription sprite;
        std::string sidecar = file + std::string(kSpriteSidecar);
        if (fs::exists(options.root / sidecar)) {
            try {
                sprite = engine::ParseSpriteDescription(
                    AsText(ReadFile(options.root / sidecar, sidecar)));
            } catch (const AssetError& e) {
                throw AssetError(sidecar + ": " + e.what());
            }
            // The texture is set from the image just below, so a name in the sidecar could only
            // repeat or contradict it.
            if (!sprite.texture.empty()) {
                throw AssetError(sidecar +
                                 ": a sidecar describes the image beside it and "
                                 "names no texture");
            }
        }
        sprite.texture = name;
        try {
            // The sprite is thrown away: building it once shows that the description fits the
            // decoded picture.
            engine::MakeSprite(sprite, texture, name);
        } catch (const AssetError& e) {
            throw AssetError(sidecar + ": " + e.what());
        }
        entries.push_back({name, AssetType::Texture, std::move(bytes)});
        entries.push_back(
            {name, AssetType::Sprite, AsBytes(engine::FormatSpriteDescription(sprite))});
    }

    // A material names its texture by its path below the root; the bundle holds full names.
    std::vector<std::uint8_t> PackMaterial(const std::vector<std::uint8_t>& bytes) {
        engine::MaterialAsset material = engine::ParseMaterialDescription(AsText(bytes));
        if (!material.textureName.empty()) {
            const std::string& texture = material.textureName;
            // `packed` holds paths below the root without the prefix, just as the material writes
            // them. With the prefix "Assets/", "tex/a.png" is looked up as it stands and stored as
            // "Assets/tex/a.png". A material that names no texture skips this and is still packed.
            if (!packed.contains(texture) ||
                TypeForExtension(Extension(texture)) != AssetType::Texture) {
                throw AssetError("its texture '" + texture + "' is not an image packed with it");
            }
            material.textureName = options.prefix + texture;
        }
        return AsBytes(engine::FormatMaterialDescription(material));
    }

    // A reference, not a copy: the options must outlive the packer, as CollectEntries' argument
    // does.
    const PackOptions& options;
    std::set<std::string> packed;
    std::vector<BundleEntry> entries;
};

}  // namespace

std::optional<AssetType> TypeForExtension(std::string_view extension) {
    // Keys are lower case and matched exactly, so callers lower the extension first, as Extension
    // does. ".sprite" has no place here because Pack deals with sidecars before it asks for a
    // type.
    static const std::map<std::string_view, AssetType> types = {
        {".png", AssetType::Texture},        {".txt", AssetType::Text},
        {".json", AssetType::Text},          {".csv", AssetType::Text},
        {".xml", AssetType::Text},           {".bytes", AssetType::Text},
        {".anim", AssetType::AnimationClip}, {".controller", AssetType::AnimatorController},
        {".playable", AssetType::Timeline},  {".mat", AssetType::Material},
        {".font", AssetType::Font},          {".sheet", AssetType::Audio},
        {".asset", AssetType::Data},         {".template", AssetType::ObjectTemplate},
    };
    auto it = types.find(extension);
    return it == types.end() ? std::nullopt : std::optional(it->second);
}

std::vector<BundleEntry> CollectEntries(const PackOptions& options) {
    return Packer(options).Run();
}

}  // namespace bundlepack
