#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace tolvenar {

// Each gives the figures that the program prints as its last line.

nlohmann::json RunGallery(const std::string& folder, const std::string& only);

} // namespace tolvenar
