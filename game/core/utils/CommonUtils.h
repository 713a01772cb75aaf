#pragma once

#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/math/Math.h"

/// Small shared helpers: a text builder, the save directory, near-equality tests, a search by name.
class CommonUtils {
public:
    /// The shared builder of this class, emptied (see StringUtils for the rules of shared builders).
    static std::string& StrBuilder();
    /// The application's persistent data directory.
    static std::string GetLocalSavePath();
    /// a equals b, or |b - a| is at most epsilon (so equal infinities pass and NaN never does).
    static bool NearlyEqual(float a, float b, float epsilon);
    /// The float test for x, then y, then z.
    static bool NearlyEqual(const Engine::Vector3& a, const Engine::Vector3& b, float epsilon);
    /// The engine's approximate float equality for x, y and z.
    static bool Approximately(const Engine::Vector3& a, const Engine::Vector3& b);
    /// The first of `obj` and its active descendants, depth-first with `obj` first, named exactly
    /// `matchObjName`; null when there is none.
    static Engine::GameObject* FindObjectInChildren(Engine::GameObject* obj, std::string_view matchObjName);
};
