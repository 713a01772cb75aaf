/*
 * Turns a template's JSON fields into typed component values. Read finds a field with Raw and
 * picks the ReadValue overload for the target's type, which checks the JSON and reports a mismatch
 * through Error. Object references can't be filled in at that point: they are queued in the
 * InstantiateContext, and ResolveReferences assigns them later from the objects that MapNode
 * recorded.
 */
#include "platform/engine/FieldReader.h"

#include "platform/base/Log.h"
#include "platform/engine/Template.h"
#include "platform/engine/detail/JsonNumber.h"

namespace Engine {

const std::string& InstantiateContext::File() const {
    return template_->File();
}

// `assign` runs only from ResolveReferences, so whatever it captures must still exist then.
void InstantiateContext::AddReference(std::string path, std::string place,
                                      std::function<void(GameObject*)> assign) {
    pending_.push_back({std::move(path), std::move(place), std::move(assign)});
}

void InstantiateContext::ResolveReferences() {
    for (auto& p : pending_) {
        const TemplateNode* node = template_->FindNode(p.path);
        // A path that matches no node and a node with no object in this copy both give end(), so
        // one check covers both.
        auto it = node ? objects_.find(node) : objects_.end();
        if (it == objects_.end()) {
            Base::Log::Error(File() + ": " + p.place + ": reference '" + p.path + "' is outside this copy");
            continue;
        }
        p.assign(it->second);
    }
    // Emptied so that a second call doesn't assign the same references again.
    pending_.clear();
}

bool FieldReader::Has(std::string_view name) const {
    return fields_.is_object() && fields_.contains(std::string(name));
}

// The result points into the JSON the reader was built on, so it must not outlive it. A field set
// to null is still found and gives a pointer to that null value; nullptr means the field is
// missing or the fields aren't an object.
const nlohmann::json* FieldReader::Raw(std::string_view name) const {
    if (!fields_.is_object())
        return nullptr;
    auto it = fields_.find(std::string(name));
    return it == fields_.end() ? nullptr : &*it;
}

const std::shared_ptr<AssetSource>& FieldReader::Source() const {
    return context_.SourceTemplate()->Source();
}

void FieldReader::Error(std::string_view name, std::string_view what) const {
    Base::Log::Error(context_.File() + ": " + place_ + "." + std::string(name) + ": " + std::string(what));
}

void FieldReader::ReferenceError(const InstantiateContext& context, const std::string& place,
                                 const std::string& what) {
    Base::Log::Error(context.File() + ": " + place + ": " + what);
}

bool FieldReader::ReadValue(const nlohmann::json& v, bool& out, const std::string& name) {
    if (!v.is_boolean()) {
        Error(name, "expected true or false");
        return false;
    }
    out = v.get<bool>();
    return true;
}

bool FieldReader::ReadValue(const nlohmann::json& v, int& out, const std::string& name) {
    if (!JsonNumber::ToInt(v, out)) {
        Error(name, "expected an integer");
        return false;
    }
    return true;
}

bool FieldReader::ReadValue(const nlohmann::json& v, std::int64_t& out, const std::string& name) {
    // A number written as 3.0 is parsed as floating point and refused here, even though its value
    // is whole.
    if (!v.is_number_integer()) {
        Error(name, "expected an integer");
        return false;
    }
    out = v.get<std::int64_t>();
    return true;
}

bool FieldReader::ReadValue(const nlohmann::json& v, float& out, const std::string& name) {
    if (!JsonNumber::ToFloat(v, out)) {
        Error(name, "expected a number");
        return false;
    }
    return true;
}

bool FieldReader::ReadValue(const nlohmann::json& v, double& out, const std::string& name) {
    if (!v.is_number()) {
        Error(name, "expected a number");
        return false;
    }
    out = v.get<double>();
    return true;
}

bool FieldReader::ReadValue(const nlohmann::json& v, std::string& out, const std::string& name) {
    if (!v.is_string()) {
        Error(name, "expected a text");
        return false;
    }
    out = v.get<std::string>();
    return true;
}

namespace {

// `out` needs room for maxCount floats. It may be partly written when a later element fails, so
// callers pass a local buffer and build the real value only on success.
bool Numbers(const nlohmann::json& v, std::size_t minCount, std::size_t maxCount, float* out) {
    if (!v.is_array() || v.size() < minCount || v.size() > maxCount)
        return false;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!JsonNumber::ToFloat(v[i], out[i]))
            return false;
    }
    return true;
}

}  // namespace

bool FieldReader::ReadValue(const nlohmann::json& v, Vector2& out, const std::string& name) {
    float f[2];
    if (!Numbers(v, 2, 2, f)) {
        Error(name, "expected [x, y]");
        return false;
    }
    out = Vector2(f[0], f[1]);
    return true;
}

bool FieldReader::ReadValue(const nlohmann::json& v, Vector3& out, const std::string& name) {
    float f[3];
    if (!Numbers(v, 3, 3, f)) {
        Error(name, "expected [x, y, z]");
        return false;
    }
    out = Vector3(f[0], f[1], f[2]);
    return true;
}

bool FieldReader::ReadValue(const nlohmann::json& v, Vector4& out, const std::string& name) {
    float f[4];
    if (!Numbers(v, 4, 4, f)) {
        Error(name, "expected [x, y, z, w]");
        return false;
    }
    out = Vector4(f[0], f[1], f[2], f[3]);
    return true;
}

bool FieldReader::ReadValue(const nlohmann::json& v, Quaternion& out, const std::string& name) {
    float f[4];
    // The array length picks the form: three numbers are Euler degrees, four are the quaternion
    // itself. The accepted lengths don't overlap, so the order of the two tries doesn't matter.
    if (Numbers(v, 3, 3, f)) {
        out = Quaternion::Euler(f[0], f[1], f[2]);
        return true;
    }
    if (Numbers(v, 4, 4, f)) {
        out = Quaternion(f[0], f[1], f[2], f[3]);
        return true;
    }
    Error(name, "expected Euler degrees [x, y, z] or a quaternion [x, y, z, w]");
    return false;
}

bool FieldReader::ReadValue(const nlohmann::json& v, Color& out, const std::string& name) {
    // Alpha starts at 1 because Numbers leaves f[3] alone for a three-number array.
    float f[4] = {0, 0, 0, 1};
    if (Numbers(v, 3, 4, f)) {
        out = Color(f[0], f[1], f[2], f[3]);
        return true;
    }
    if (v.is_string()) {
        // "#RRGGBB" or "#RRGGBBAA"
        std::string s = v.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // stoul throws when it finds no hex digits, as in "#GGGGGG"; the empty catch lets that
            // reach the error below.
            try {
                unsigned long value = std::stoul(s.substr(1), nullptr, 16);
                // Six digits lack alpha, so an opaque one is appended: "#FF8000" reads as 0xFF8000
                // and becomes 0xFF8000FF, which splits into 255, 128, 0, 255.
                if (s.size() == 7)
                    value = (value << 8) | 0xFF;
                out = Color32(static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                              static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value))
                          .ToColor();
                return true;
            } catch (const std::exception&) {
            }
        }
    }
    Error(name, "expected [r, g, b(, a)] or \"#RRGGBB(AA)\"");
    return false;
}

bool FieldReader::ReadValue(const nlohmann::json& v, Color32& out, const std::string& name) {
    Color c;
    // Accepts the same forms as Color, and that overload has already logged any failure.
    if (!ReadValue(v, c, name))
        return false;
    out = Color32(c);
    return true;
}

bool FieldReader::ReadValue(const nlohmann::json& v, Rect& out, const std::string& name) {
    float f[4];
    if (!Numbers(v, 4, 4, f)) {
        Error(name, "expected [x, y, width, height]");
        return false;
    }
    out = Rect(f[0], f[1], f[2], f[3]);
    return true;
}

}  // namespace Engine
