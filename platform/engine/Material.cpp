/*
 * Stores material properties in three maps by type and loads them from JSON. Lookups of a missing
 * name return a default rather than failing, so HasProperty is the way to tell an unset property
 * from one set to that default. Decode reports bad input through its error string and a null
 * result, and never returns a half-filled material.
 */
#include "platform/engine/Material.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/engine/detail/JsonNumber.h"

namespace Engine {

bool Material::HasProperty(std::string_view property) const {
    return floats_.find(property) != floats_.end() || colors_.find(property) != colors_.end() ||
           textures_.find(property) != textures_.end();
}

// A missing float reads as 0.
float Material::GetFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

// A missing colour reads as opaque white, which leaves a colour multiplied by it unchanged.
Color Material::GetColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color(1, 1, 1, 1) : it->second;
}

std::string Material::GetTexture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? std::string() : it->second;
}

// Replaces the maps rather than merging them, so a property that only this material had is gone
// afterwards. The render queue is copied as well, while the name stays.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    floats_ = other.floats_;
    colors_ = other.colors_;
    textures_ = other.textures_;
    renderQueue_ = other.renderQueue_;
}

// Both "rock" and "rock.json" give "rock.json". The test is case-sensitive, so "rock.JSON" becomes
// "rock.JSON.json".
std::string Material::FileFor(std::string_view path) {
    std::string file(path);
    if (!file.ends_with(".json"))
        file += ".json";
    return file;
}

// Absent members keep the class defaults, so an empty JSON object gives a valid material with the
// "Standard" shader and queue 2000. Exceptions from the parser, the type conversions and the
// checks below all end in the one handler, which puts the file name before the message.
std::shared_ptr<Material> Material::Decode(std::span<const std::uint8_t> bytes,
                                           const std::shared_ptr<AssetSource>&, const std::string& file,
                                           std::string& error) {
    try {
        auto j = nlohmann::json::parse(bytes.begin(), bytes.end());
        auto m = std::make_shared<Material>();
        m->name = file;
        if (j.contains("shader"))
            m->shader_ = j.at("shader").get<std::string>();
        if (j.contains("renderQueue") && !JsonNumber::ToInt(j.at("renderQueue"), m->renderQueue_)) {
            throw std::runtime_error("\"renderQueue\" must be an integer");
        }
        if (j.contains("floats")) {
            for (auto it = j["floats"].begin(); it != j["floats"].end(); ++it) {
                float value = 0.0f;
                if (!JsonNumber::ToFloat(*it, value))
                    throw std::runtime_error("float '" + it.key() + "' must be a number");
                m->floats_[it.key()] = value;
            }
        }
        if (j.contains("colors")) {
            for (auto it = j["colors"].begin(); it != j["colors"].end(); ++it) {
                const auto& c = *it;
                // Alpha is preset to 1, so [1, 0, 0] becomes (1, 0, 0, 1).
                float f[4] = {0.0f, 0.0f, 0.0f, 1.0f};
                bool ok = c.is_array() && c.size() >= 3 && c.size() <= 4;
                // Having `ok` in the condition stops the loop at the first element that is not a
                // number, and keeps it from running when the array has the wrong size.
                for (std::size_t i = 0; ok && i < c.size(); ++i)
                    ok = JsonNumber::ToFloat(c[i], f[i]);
                if (!ok)
                    throw std::runtime_error("colour '" + it.key() + "' needs 3 or 4 numbers");
                m->colors_[it.key()] = Color(f[0], f[1], f[2], f[3]);
            }
        }
        if (j.contains("textures")) {
            for (auto it = j["textures"].begin(); it != j["textures"].end(); ++it) {
                // A value that is not a string makes `get` throw, which rejects the whole file.
                m->textures_[it.key()] = it->get<std::string>();
            }
        }
        return m;
    } catch (const std::exception& e) {
        error = file + ": " + e.what();
        return nullptr;
    }
}

}  // namespace Engine
