/*
 * Puts a converter registry into the container once, using the container's own content as the
 * started flag.
 */
#include "platform/mvvm/BindingServiceBundle.h"

#include <memory>

#include "platform/mvvm/ConverterRegistry.h"

namespace Mvvm {

void BindingServiceBundle::Start() {
    if (IsStarted())
        return;
    auto converters = std::make_shared<ConverterRegistry>();
    // Both directions negate, so a source true shows as false, and a false written back arrives as
    // true.
    converters->Register<bool, bool>(
        "Not", Converter<bool, bool>{[](const bool& v) { return !v; }, [](const bool& v) { return !v; }});
    container_.Register<ConverterRegistry>(converters);
}

bool BindingServiceBundle::IsStarted() const {
    return container_.Resolve<ConverterRegistry>() != nullptr;
}

}  // namespace Mvvm
