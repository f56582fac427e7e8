#pragma once

#include <string_view>

/// Named buttons and axes that on-screen controls feed. What is fed in one frame reads from the next one on.
/// They are also the elements of the mapping layer's touch device. An unknown name reads as idle.
namespace tolvenar::VirtualInput {

void SetButton(std::string_view name, bool down);
bool Held(std::string_view name);
bool Pressed(std::string_view name);
bool Released(std::string_view name);

/// Creates the axis at 0, replacing one of that name.
void RegisterAxis(std::string_view name);
void RemoveAxis(std::string_view name);
/// Does nothing unless the axis is registered.
void SetAxis(std::string_view name, float value);
float Axis(std::string_view name);

/// Adds travel that lasts for one frame, like a mouse's: for a look area.
void AddMotion(std::string_view name, float travel);
float Motion(std::string_view name);

/// Called by `Input`.
void BeginFrame();
void Reset();

} // namespace tolvenar::VirtualInput
