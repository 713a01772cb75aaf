#include "platform/mvvm/ApplicationContext.h"

namespace Mvvm {

ApplicationContext& ApplicationContext::GetApplicationContext() {
    // Never destroyed: services may still be resolved while other statics shut down.
    static ApplicationContext* context = new ApplicationContext();
    return *context;
}

}  // namespace Mvvm
