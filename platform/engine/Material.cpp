#include "platform/engine/Material.h"

#include <nlohmann/json.hpp>

namespace Engine {

bool Material::HasProperty(std::string_view name) const {
    return floats_.find(name) != floats_.end() || colors_.find(name) != colors_.end() ||
           textures_.find(name) != textures_.end();
}

float Material::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

Color Material::GetColor(std::string_view name) const {
    auto it = colors_.find(name);
    return it == colors_.end() ? Color(1, 1, 1, 1) : it->second;
}

std::string Material::GetTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? std::string() : it->second;
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    floats_ = other.floats_;
    colors_ = other.colors_;
    textures_ = other.textures_;
    renderQueue_ = other.renderQueue_;
}

std::string Material::FileFor(std::string_view path) {
    std::string file(path);
    if (!file.ends_with(".json")) file += ".json";
    return file;
}

std::shared_ptr<Material> Material::Decode(std::span<const std::uint8_t> bytes, const std::shared_ptr<AssetSource>&,
                                           const std::string& file, std::string& error) {
    try {
        auto j = nlohmann::json::parse(bytes.begin(), bytes.end());
        auto m = std::make_shared<Material>();
        m->name = file;
        if (j.contains("shader")) m->shader_ = j.at("shader").get<std::string>();
        if (j.contains("renderQueue")) m->renderQueue_ = j.at("renderQueue").get<int>();
        if (j.contains("floats")) {
            for (auto it = j["floats"].begin(); it != j["floats"].end(); ++it) m->floats_[it.key()] = it->get<float>();
        }
        if (j.contains("colors")) {
            for (auto it = j["colors"].begin(); it != j["colors"].end(); ++it) {
                auto c = it->get<std::vector<float>>();
                if (c.size() < 3 || c.size() > 4) throw std::runtime_error("colour '" + it.key() + "' needs 3 or 4 numbers");
                m->colors_[it.key()] = Color(c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f);
            }
        }
        if (j.contains("textures")) {
            for (auto it = j["textures"].begin(); it != j["textures"].end(); ++it) {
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
