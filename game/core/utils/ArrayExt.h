#pragma once

#include <memory>
#include <type_traits>
#include <vector>

/// Array helpers.
class ArrayExt {
public:
    /// Whether some element equals `needle`. For pointer-like elements an empty element is skipped, so
    /// an empty needle is never found.
    template <class T>
    static bool Contains(const std::vector<T>& haystack, const T& needle) {
        for (const T& element : haystack) {
            if constexpr (IsPointerLike<T>::value) {
                if (!element)
                    continue;
            }
            if (element == needle)
                return true;
        }
        return false;
    }

private:
    template <class T>
    struct IsPointerLike : std::is_pointer<T> {};
    template <class T>
    struct IsPointerLike<std::shared_ptr<T>> : std::true_type {};
};
