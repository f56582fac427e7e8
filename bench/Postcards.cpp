/*
 * Saves the catalogue's map pictures as JPEGs, named after their scenes. Maps without a picture
 * are skipped, and a failed write is logged without stopping the rest.
 */
#include "Benchmarks.h"
#include "content/maps/MapCatalogue.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/PictureFiles.h"

#include <nlohmann/json.hpp>

namespace tolvenar {

nlohmann::json RunPostcards(const std::string& folder) {
    const Engine engine({.window = WindowOptions{.offscreen = true}});
    const List<MapEntry> maps = MapCatalogue();
    for (const MapEntry& map : maps) {
        const std::string path = fmt::format("{}/{}.jpg", folder, map.scene);
        if (map.picture && !SaveJpeg(map.picture.GetPixels(), path)) Log::Error("Could not write {}", path);
    }
    // Counts the whole catalogue, skipped and failed maps included.
    return {{"maps", maps.Count()}};
}

} // namespace tolvenar
