/*
 * Hands a menu loop its keys: the first call to Next may keep a replayed key, and later calls stop
 * a replay still running and read the keyboard.
 */
#include "quorva/menus/menu_keys.h"

#include <string>
#include <string_view>

#include "quorva/menus/menu_pointer.h"
#include "quorva/screen/console_utils.h"
#include "quorva/screen/key_pair.h"

namespace quorva {

char UpperKey(uint8_t key) {
  const char c = static_cast<char>(key);
  return UpperCase(std::string_view(&c, 1))[0];
}

void DropLastPathLetter(MenuEngine& engine) {
  auto& path = engine.MenuPath;
  if (!path.empty()) path = std::string(path.view().substr(0, path.size() - 1));
}

const MenuRecord* KeySource::Reading() const {
  return mainMenu_ ? &q_.Menus.MainMenus[q_.Engine.CurrentMainMenu] : subMenu_;
}

void KeySource::Next() {
  MenuEngine& e = q_.Engine;
  if (replayed_) {
    replayed_ = false;
    // Returning without a read leaves the replayed key current. If the replay was switched off
    // since construction, a key is read instead.
    if (e.ReplayActive) return;
  }
  if (e.ReplayActive) {
    e.ReplayActive = false;
    e.ReplayKeys = "";
  }
  // Clicks are mapped when they arrive, so Reading() sees the main menu current then.
  const pc::ScopedMap<pc::PointerMap> clicks(q_.machine.OnPointer, [this](const pc::Pointer& p) {
    return MenuClickKeys(q_, Reading(), p);
  });
  const pc::ScopedMap<pc::OpenMap> opens(q_.machine.OnOpen, [this](std::string_view name) {
    return MenuOpenKeys(q_, Reading(), name);
  });
  ReadKeyPair(q_);
}

}  // namespace quorva
