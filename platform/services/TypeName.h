#pragma once
// The plain class name of a type ("TLisaaKerrosDLG", without namespaces), used to name forms in
// modal scripts and failure messages.

#include <string>
#include <typeinfo>

namespace platform {

std::string ClassNameOf(const std::type_info& type);

}  // namespace platform
