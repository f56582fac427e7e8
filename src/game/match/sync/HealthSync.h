#pragma once

#include "engine/scene/Component.h"

namespace tolvenar {

class Health;

/// Every machine counts a thing's hits for itself, and they drift apart when hits cross a heal, a shield or a joiner's
/// replay on the way. So the owner states the health once more whenever it has come to rest, and now and then while
/// it does not; each machine squares the word with the hits that crossed it.
class HealthSync : public Component {
public:
    /// Also for a hit that changed nothing here, as it may have elsewhere.
    void RestateSoon();

    void OnStart() override;
    void OnFrame() override;

private:
    void Restate() const;

    Ref<Health> target;
    int lastHealth = 0;
    RoutineHandle restatement;
    float firstUnstated = 0; // when the change came that the pending restatement covers first
};

} // namespace tolvenar
