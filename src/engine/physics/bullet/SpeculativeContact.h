// Collides a sphere with any piece, and sees the contact coming.
#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace engine {

/// Two shapes have a contact point from the moment their gap is below this plus what they can travel in a
/// step.
constexpr float ContactMargin = 0.05F;

/// Makes the dispatcher use speculative contacts for spheres. The solver then lets a ball close the gap to a
/// wall but never cross it, at any speed, which is both safer and cheaper than continuous collision.
void UseSpeculativeContacts(btCollisionDispatcher& dispatcher);

} // namespace engine
