/*
 * Stores the sender's address without owning or dereferencing it.
 */
#include "platform/mvvm/MessageBase.h"

namespace Mvvm {

MessageBase::MessageBase(const void* sender) : sender_(sender) {}

MessageBase::~MessageBase() = default;

}  // namespace Mvvm
