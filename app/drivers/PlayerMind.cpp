#include "app/drivers/PlayerMind.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Wallsmash {
namespace {

// Blasts that only graze a piece are not counted on: the flight is foreseen roughly.
constexpr float kGraze = 0.1f;
// A launch flies at this speed and falls under gravity on its way.
constexpr float kLaunchSpeed = 70.0f;
constexpr float kGravity = 9.81f;
// Once the wall has broken, a launch is worth it when it breaks at least this many pieces: the
// bots rebuild fewer almost at once.
constexpr int kLeastBreaks = 3;
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
};

// The distance along `ray` at which it enters the box, if it does.
std::optional<float> Enter(const Ray& ray, glm::vec3 min, glm::vec3 max) {
    float near = 0.0f;
    float far = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis];
        const float d = ray.direction[axis];
        if (std::abs(d) < 1e-8f) {
            if (o < min[axis] || o > max[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float t0 = (min[axis] - o) / d;
        float t1 = (max[axis] - o) / d;
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) {
            return std::nullopt;
        }
    }
    return near;
}

// The first piece along `ray`, each piece's box grown by `grow`: its index and distance.
std::optional<std::pair<std::size_t, float>> FirstPiece(const PlayState& state, const Ray& ray,
                                                        float grow) {
    std::optional<std::pair<std::size_t, float>> best;
    for (std::size_t i = 0; i < state.pieces.size(); ++i) {
        const PlayState::Piece& p = state.pieces[i];
        const auto t = Enter(ray, p.min - glm::vec3(grow), p.max + glm::vec3(grow));
        if (t && (!best || *t < best->second)) {
            best = std::make_pair(i, *t);
        }
    }
    return best;
}

float DistanceToBox(glm::vec3 point, glm::vec3 min, glm::vec3 max) {
    return glm::length(point - glm::clamp(point, min, max));
}

Ray ScreenRay(const PlayState::View& view, glm::vec2 screen) {
    const float halfHeight = std::tan(glm::radians(view.fieldOfView) * 0.5f);
    const float halfWidth = halfHeight * view.screen.x / view.screen.y;
    const glm::vec2 viewport = screen / view.screen;
    const glm::vec3 local{(viewport.x * 2.0f - 1.0f) * halfWidth,
                          (viewport.y * 2.0f - 1.0f) * halfHeight, 1.0f};
    return {view.position, glm::normalize(view.rotation * local)};
}

// The ready cells, the strongest weapon first, the earlier cell first among equals.
std::vector<const PlayState::Cell*> ReadyByStrength(const PlayState& state) {
    std::vector<const PlayState::Cell*> ready;
    for (const PlayState::Cell& c : state.cells) {
        if (c.ready && state.FindWeapon(c.weapon) != nullptr) {
            ready.push_back(&c);
        }
    }
    std::stable_sort(ready.begin(), ready.end(), [&](const auto* a, const auto* b) {
        return state.GetLevel(a->weapon) > state.GetLevel(b->weapon);
    });
    return ready;
}

// The first launch of a run of launches of the ready weapons, strongest first, each where it
// breaks most, that leaves no piece standing with `spare` of them still unused; none when the
// ready weapons cannot do that.
std::optional<PlayerMove> ChooseFinish(const PlayState& state, std::size_t spare) {
    auto ready = ReadyByStrength(state);
    if (ready.size() <= spare || state.pieces.empty()) {
        return std::nullopt;
    }
    ready.resize(ready.size() - spare);
    PlayState after = state;
    std::optional<PlayerMove> first;
    for (const PlayState::Cell* cell : ready) {
        const PlayState::Weapon& weapon = *state.FindWeapon(cell->weapon);
        const auto aim = PlayerMind::Aim(after, weapon);
        if (!aim || aim->breaks == 0) {
            return std::nullopt;
        }
        if (!first) {
            first = PlayerMove{PlayerMove::Kind::Launch, cell->centre, aim->screen, cell->weapon,
                               aim->breaks};
        }
        PlayerMind::Strike(after, weapon, *aim);
        if (after.pieces.empty()) {
            return first;
        }
    }
    return std::nullopt;
}

// What launching `weapons` one after another does, each where it breaks most then: the pieces
// broken in all, and where the first goes.
struct Sequence {
    int breaks = 0;
    std::optional<PlayerAim> first;
};

Sequence Launches(const PlayState& state, const std::vector<const PlayState::Weapon*>& weapons) {
    Sequence sequence;
    PlayState after = state;
    for (const PlayState::Weapon* weapon : weapons) {
        const auto aim = PlayerMind::Aim(after, *weapon);
        if (!aim) {
            break;
        }
        if (!sequence.first) {
            sequence.first = aim;
        }
        sequence.breaks += aim->breaks;
        PlayerMind::Strike(after, *weapon, *aim);
    }
    return sequence;
}

// For the strongest pair of equal ready weapons that can merge: the merge, when the weapon they
// make breaks at least as much as the two of them launched one after the other; else, when
// `launch` allows it, the launch of the first of them. Pairs better kept apart than merged are
// passed over while launches are not allowed. None without such a pair.
std::optional<PlayerMove> ChoosePair(const PlayState& state, bool launch) {
    const auto ready = ReadyByStrength(state);
    for (std::size_t i = 0; i + 1 < ready.size(); ++i) {
        const PlayState::Cell& a = *ready[i];
        const PlayState::Cell& b = *ready[i + 1];
        const PlayState::Weapon* weapon = state.FindWeapon(a.weapon);
        const PlayState::Weapon* merged = state.FindWeapon(weapon->mergesInto);
        if (b.weapon != a.weapon || merged == nullptr || merged == weapon) {
            continue;
        }
        const Sequence one = Launches(state, {merged});
        const Sequence two = Launches(state, {weapon, weapon});
        if (one.breaks >= two.breaks) {
            return PlayerMove{PlayerMove::Kind::Merge, a.centre, b.centre, a.weapon, 0};
        }
        if (launch) {
            return PlayerMove{PlayerMove::Kind::Launch, a.centre, two.first->screen, a.weapon,
                              two.first->breaks};
        }
    }
    return std::nullopt;
}

// The merge of the weakest pair of equal ready weapons that can merge, if there is one.
std::optional<PlayerMove> ChooseWeakestMerge(const PlayState& state) {
    const auto ready = ReadyByStrength(state);
    for (std::size_t i = ready.size(); i-- > 1;) {
        const PlayState::Cell& a = *ready[i - 1];
        const PlayState::Cell& b = *ready[i];
        const PlayState::Weapon* weapon = state.FindWeapon(a.weapon);
        if (b.weapon == a.weapon && weapon->mergesInto != weapon->name &&
            state.FindWeapon(weapon->mergesInto) != nullptr) {
            return PlayerMove{PlayerMove::Kind::Merge, a.centre, b.centre, a.weapon, 0};
        }
    }
    return std::nullopt;
}

// Whether every cell holds a weapon and no two of them, ready or filling up, can merge.
bool IsStuck(const PlayState& state) {
    for (std::size_t i = 0; i < state.cells.size(); ++i) {
        const PlayState::Cell& a = state.cells[i];
        if (a.weapon.empty()) {
            return false;
        }
        const PlayState::Weapon* weapon = state.FindWeapon(a.weapon);
        for (std::size_t j = i + 1; j < state.cells.size() && weapon != nullptr; ++j) {
            if (state.cells[j].weapon == a.weapon && weapon->mergesInto != weapon->name) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

glm::vec3 PlayerMind::ToScreen(const PlayState::View& view, glm::vec3 world) {
    const glm::vec3 local = glm::inverse(view.rotation) * (world - view.position);
    const float halfHeight = std::tan(glm::radians(view.fieldOfView) * 0.5f);
    const float halfWidth = halfHeight * view.screen.x / view.screen.y;
    const float depth = std::abs(local.z) > 1e-20f ? local.z : 1e-20f;
    return {(local.x / (depth * halfWidth) + 1.0f) * 0.5f * view.screen.x,
            (local.y / (depth * halfHeight) + 1.0f) * 0.5f * view.screen.y, local.z};
}

bool PlayerMind::CanLaunchAt(const PlayState& state, glm::vec2 point) {
    if (!state.view || point.x < 1.0f || point.y < 1.0f || point.x > state.view->screen.x - 1.0f ||
        point.y > state.view->screen.y - 1.0f) {
        return false;
    }
    return std::none_of(state.gridAreas.begin(), state.gridAreas.end(),
                        [&](const PlayState::Area& a) { return a.Contains(point); });
}

std::optional<PlayerAim> PlayerMind::Aim(const PlayState& state, const PlayState::Weapon& weapon) {
    if (!state.view) {
        return std::nullopt;
    }
    std::optional<PlayerAim> best;
    for (const PlayState::Piece& target : state.pieces) {
        const glm::vec3 screen = ToScreen(*state.view, (target.min + target.max) * 0.5f);
        const glm::vec2 point{std::round(screen.x), std::round(screen.y)};
        if (screen.z <= 0.0f || !CanLaunchAt(state, point)) {
            continue;
        }
        // The camera's ray gives the point aimed at; the launch flies there from the launcher
        // and blasts at the first piece it touches.
        const Ray look = ScreenRay(*state.view, point);
        const auto seen = FirstPiece(state, look, 0.0f);
        if (!seen) {
            continue;
        }
        const glm::vec3 aimed = look.origin + look.direction * seen->second;
        const Ray flight{state.launcher, glm::normalize(aimed - state.launcher)};
        const auto struck = FirstPiece(state, flight, state.projectileSize);
        if (!struck) {
            continue;
        }
        // Gravity draws the flight down a little by the time it strikes.
        const float seconds = struck->second / kLaunchSpeed;
        const glm::vec3 centre = flight.origin + flight.direction * struck->second -
                                 glm::vec3(0.0f, 0.5f * kGravity * seconds * seconds, 0.0f);
        PlayerAim aim{point, 0, 0.0f, centre};
        for (const PlayState::Piece& p : state.pieces) {
            if (DistanceToBox(centre, p.min, p.max) <= weapon.radius - kGraze) {
                aim.damage += std::min(p.health, weapon.damage);
                aim.breaks += p.health <= weapon.damage ? 1 : 0;
            }
        }
        if (!best || aim.breaks > best->breaks ||
            (aim.breaks == best->breaks && aim.damage > best->damage)) {
            best = aim;
        }
    }
    return best;
}

void PlayerMind::Strike(PlayState& state, const PlayState::Weapon& weapon, const PlayerAim& aim) {
    std::vector<PlayState::Piece> standing;
    for (PlayState::Piece p : state.pieces) {
        if (DistanceToBox(aim.centre, p.min, p.max) <= weapon.radius - kGraze) {
            p.health -= weapon.damage;
        }
        if (p.health > 0.0f) {
            standing.push_back(p);
        }
    }
    state.pieces = std::move(standing);
}

PlayerMove PlayerMind::Choose(const PlayState& state, bool patient) {
    if (state.finishButton) {
        return {PlayerMove::Kind::Tap, *state.finishButton, *state.finishButton, {}};
    }
    if (state.waitingForTap) {
        const glm::vec2 centre =
            state.view ? state.view->screen * glm::vec2(0.5f, 0.6f) : glm::vec2(0.0f);
        return {PlayerMove::Kind::Tap, centre, centre, {}};
    }
    // Before the wall first breaks no countdown runs and no bot has work: against bots the
    // player saves up until what it holds brings the whole wall down with a weapon to spare, and
    // launches before that only when the grid has no room left.
    const bool saving = patient && state.bots > 0 && !state.wallBroken;
    if (auto finish = ChooseFinish(state, saving ? 1 : 0)) {
        return *finish;
    }
    if (auto pair = ChoosePair(state, !saving)) {
        return *pair;
    }
    const auto ready = ReadyByStrength(state);
    if (ready.empty()) {
        return {};
    }
    const PlayState::Cell* strongest = ready.front();
    const auto aim = Aim(state, *state.FindWeapon(strongest->weapon));
    // A launch that breaks nothing only wears the wall down; it is worth it when the grid has no
    // room for the next weapon and no merge to make one.
    const bool full = std::none_of(state.cells.begin(), state.cells.end(),
                                   [](const PlayState::Cell& c) { return c.weapon.empty(); });
    if (saving) {
        if (!full) {
            return {};
        }
        // A full grid makes room by merging the weakest pair that can merge, else by launching.
        if (auto merge = ChooseWeakestMerge(state)) {
            return *merge;
        }
        if (!aim || !IsStuck(state)) {
            return {};
        }
    } else if (!aim || (aim->breaks < kLeastBreaks && (!IsStuck(state) || aim->damage <= 0.0f))) {
        return {};
    }
    return {PlayerMove::Kind::Launch, strongest->centre, aim->screen, strongest->weapon,
            aim->breaks};
}

}  // namespace Wallsmash
