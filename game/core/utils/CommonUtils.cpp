/*
 * Static helpers with no shared state except the text builder behind StrBuilder. The vector
 * comparisons apply a float test to each axis and stop at the first that fails.
 */
#include "game/core/utils/CommonUtils.h"

#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"

std::string& CommonUtils::StrBuilder() {
    // Created once with room for 128 characters. Each call returns this same string, so a second
    // call wipes text that an earlier caller still refers to.
    static std::string builder = [] {
        std::string s;
        s.reserve(128);
        return s;
    }();
    builder.clear();
    return builder;
}

std::string CommonUtils::GetLocalSavePath() {
    return Engine::Application::PersistentDataPath().string();
}

bool CommonUtils::NearlyEqual(float a, float b, float epsilon) {
    // Needed for equal infinities: their difference is NaN, which would fail the comparison below.
    if (a == b)
        return true;
    return std::fabs(b - a) <= epsilon;
}

bool CommonUtils::NearlyEqual(const Engine::Vector3& a, const Engine::Vector3& b, float epsilon) {
    return NearlyEqual(a.x, b.x, epsilon) && NearlyEqual(a.y, b.y, epsilon) && NearlyEqual(a.z, b.z, epsilon);
}

bool CommonUtils::Approximately(const Engine::Vector3& a, const Engine::Vector3& b) {
    return Engine::Mathf::Approximately(a.x, b.x) && Engine::Mathf::Approximately(a.y, b.y) &&
           Engine::Mathf::Approximately(a.z, b.z);
}

Engine::GameObject* CommonUtils::FindObjectInChildren(Engine::GameObject* obj,
                                                      std::string_view matchObjName) {
    if (!obj)
        return nullptr;
    if (obj->Name() == matchObjName)
        return obj;
    for (auto& child : obj->Children()) {
        // An inactive child is skipped with everything beneath it, while the object the search
        // starts from is not tested for being active.
        if (!child->ActiveSelf())
            continue;
        if (auto* found = FindObjectInChildren(child.get(), matchObjName))
            return found;
    }
    return nullptr;
}
