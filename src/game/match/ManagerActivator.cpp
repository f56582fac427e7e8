/*
 * Creates the managers object when no GameManager exists as this component is created.
 */
#include "game/match/ManagerActivator.h"

#include "game/match/GameManager.h"

namespace tolvenar {

void ManagerActivator::OnCreate() {
    if (!GameManager::instance) managers.Create(object.Position(), Quat::identity);
}

} // namespace tolvenar
