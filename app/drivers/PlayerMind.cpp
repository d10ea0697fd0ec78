#include "app/drivers/PlayerMind.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <vector>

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
// Of a large wall's part of the screen, the pieces nearest its middle that are tried first.
constexpr std::size_t kNearestKept = 8;

using Ray = PieceGrid::Ray;

// Turns world points into screen points as the camera shows them, worked out once per view.
struct Projector {
    glm::quat toCamera;
    glm::vec3 position;
    glm::vec2 half;
    glm::vec2 screen;

    explicit Projector(const PlayState::View& view)
        : toCamera(glm::inverse(view.rotation)), position(view.position), screen(view.screen) {
        half.y = std::tan(glm::radians(view.fieldOfView) * 0.5f);
        half.x = half.y * view.screen.x / view.screen.y;
    }
    [[nodiscard]] glm::vec3 operator()(glm::vec3 world) const {
        const glm::vec3 local = toCamera * (world - position);
        const float depth = std::abs(local.z) > 1e-20f ? local.z : 1e-20f;
        return {(local.x / (depth * half.x) + 1.0f) * 0.5f * screen.x,
                (local.y / (depth * half.y) + 1.0f) * 0.5f * screen.y, local.z};
    }
};

Ray ScreenRay(const PlayState::View& view, glm::vec2 screen) {
    const float halfHeight = std::tan(glm::radians(view.fieldOfView) * 0.5f);
    const float halfWidth = halfHeight * view.screen.x / view.screen.y;
    const glm::vec2 viewport = screen / view.screen;
    const glm::vec3 local{(viewport.x * 2.0f - 1.0f) * halfWidth,
                          (viewport.y * 2.0f - 1.0f) * halfHeight, 1.0f};
    return {view.position, glm::normalize(view.rotation * local)};
}

// The spots a launch may be aimed at: every piece of a small wall; of a large one, for each part
// of the screen it covers, its pieces nearest the part's middle first (the first few in order,
// the rest after them), so that the choice costs the same however large the wall.
class Targets {
public:
    Targets(const PlayState& state, const PieceGrid& wall) {
        if (wall.GetCount() <= PlayerMind::kEveryPieceUpTo || !state.view) {
            return;
        }
        const std::size_t count = wall.GetCount();
        const Projector project(*state.view);
        std::vector<glm::vec2> at(count);
        std::vector<std::uint8_t> seen(count, 0);
        glm::vec2 low(std::numeric_limits<float>::max());
        glm::vec2 high(std::numeric_limits<float>::lowest());
        for (std::size_t i = 0; i < count; ++i) {
            const glm::vec3 s = project((wall.GetMin(i) + wall.GetMax(i)) * 0.5f);
            if (s.z > 0.0f && std::isfinite(s.x) && std::isfinite(s.y)) {
                at[i] = {s.x, s.y};
                seen[i] = 1;
                low = glm::min(low, at[i]);
                high = glm::max(high, at[i]);
            }
        }
        const int n = PlayerMind::kScreenParts;
        _parts.resize(static_cast<std::size_t>(n * n));
        const glm::vec2 size = glm::max((high - low) / static_cast<float>(n), glm::vec2(1e-6f));
        for (std::size_t i = 0; i < count; ++i) {
            if (seen[i]) {
                const glm::ivec2 p = glm::clamp(glm::ivec2((at[i] - low) / size), 0, n - 1);
                _parts[static_cast<std::size_t>(p.y * n + p.x)].push_back(std::uint32_t(i));
            }
        }
        const auto across = static_cast<std::size_t>(n);
        for (std::size_t k = 0; k < _parts.size(); ++k) {
            const glm::vec2 place{static_cast<float>(k % across), static_cast<float>(k / across)};
            const glm::vec2 middle = low + (place + 0.5f) * size;
            auto nearer = [&](std::uint32_t a, std::uint32_t b) {
                const float da = glm::length(at[a] - middle);
                const float db = glm::length(at[b] - middle);
                return da < db || (da == db && a < b);
            };
            std::vector<std::uint32_t>& part = _parts[k];
            const std::size_t kept = std::min(kNearestKept, part.size());
            std::partial_sort(part.begin(), part.begin() + static_cast<std::ptrdiff_t>(kept),
                              part.end(), nearer);
        }
        _sampled = true;
    }

    // The standing pieces to aim at, in the order of the list.
    [[nodiscard]] std::vector<std::size_t> Get(const PieceGrid& wall) const {
        std::vector<std::size_t> out;
        if (!_sampled) {
            for (std::size_t i = 0; i < wall.GetCount(); ++i) {
                if (wall.IsStanding(i)) {
                    out.push_back(i);
                }
            }
            return out;
        }
        for (const std::vector<std::uint32_t>& part : _parts) {
            for (std::uint32_t i : part) {
                if (wall.IsStanding(i)) {
                    out.push_back(i);
                    break;
                }
            }
        }
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    bool _sampled = false;
    std::vector<std::vector<std::uint32_t>> _parts;
};

// What one choice knows: the state, its wall, the spots to aim at, and the aims already worked
// out against the wall as it stands.
struct Mind {
    const PlayState& state;
    PieceGrid wall;
    Targets targets;
    mutable std::map<std::string, std::optional<PlayerAim>> aims;

    explicit Mind(const PlayState& s)
        : state(s), wall(s.pieces, s.projectileSize), targets(s, wall) {}
};

std::optional<PlayerAim> AimAt(const PlayState& state, const PieceGrid& wall,
                               const Targets& targets, const PlayState::Weapon& weapon) {
    if (!state.view) {
        return std::nullopt;
    }
    const Projector project(*state.view);
    std::optional<PlayerAim> best;
    for (std::size_t target : targets.Get(wall)) {
        const glm::vec3 screen = project((wall.GetMin(target) + wall.GetMax(target)) * 0.5f);
        const glm::vec2 point{std::round(screen.x), std::round(screen.y)};
        if (screen.z <= 0.0f || !PlayerMind::CanLaunchAt(state, point)) {
            continue;
        }
        // The camera's ray gives the point aimed at; the launch flies there from the launcher
        // and blasts at the first piece it touches.
        const Ray look = ScreenRay(*state.view, point);
        const auto seen = wall.Raycast(look, 0.0f);
        if (!seen) {
            continue;
        }
        const glm::vec3 aimed = look.origin + look.direction * seen->distance;
        const Ray flight{state.launcher, glm::normalize(aimed - state.launcher)};
        const auto struck = wall.Raycast(flight, state.projectileSize);
        if (!struck) {
            continue;
        }
        // Gravity draws the flight down a little by the time it strikes.
        const float seconds = struck->distance / kLaunchSpeed;
        const glm::vec3 centre = flight.origin + flight.direction * struck->distance -
                                 glm::vec3(0.0f, 0.5f * kGravity * seconds * seconds, 0.0f);
        PlayerAim aim{point, 0, 0.0f, centre};
        for (std::size_t i : wall.Reached(centre, weapon.radius - kGraze)) {
            const float health = wall.GetHealth(i);
            aim.damage += std::min(health, weapon.damage);
            aim.breaks += health <= weapon.damage ? 1 : 0;
        }
        if (!best || aim.breaks > best->breaks ||
            (aim.breaks == best->breaks && aim.damage > best->damage)) {
            best = aim;
        }
    }
    return best;
}

// Against the wall as it stands, each weapon's aim is worked out once for the whole choice.
std::optional<PlayerAim> AimFor(const Mind& m, const PieceGrid& wall,
                                const PlayState::Weapon& weapon) {
    if (&wall != &m.wall) {
        return AimAt(m.state, wall, m.targets, weapon);
    }
    auto [it, added] = m.aims.try_emplace(weapon.name);
    if (added) {
        it->second = AimAt(m.state, wall, m.targets, weapon);
    }
    return it->second;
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

// The first launch of a run of at most `most` launches of the ready weapons, strongest first,
// each where it breaks most, that leaves no piece standing with `spare` of them still unused;
// none when the ready weapons cannot do that.
std::optional<PlayerMove> ChooseFinish(const Mind& m, std::size_t spare,
                                       std::size_t most = std::numeric_limits<std::size_t>::max()) {
    auto ready = ReadyByStrength(m.state);
    if (ready.size() <= spare || m.wall.GetStandingCount() == 0) {
        return std::nullopt;
    }
    ready.resize(std::min(ready.size() - spare, most));
    PieceGrid after = m.wall;
    std::optional<PlayerMove> first;
    for (const PlayState::Cell* cell : ready) {
        const PlayState::Weapon& weapon = *m.state.FindWeapon(cell->weapon);
        const auto aim = AimFor(m, first ? after : m.wall, weapon);
        if (!aim || aim->breaks == 0) {
            return std::nullopt;
        }
        if (!first) {
            first = PlayerMove{PlayerMove::Kind::Launch, cell->centre, aim->screen, cell->weapon,
                               aim->breaks};
        }
        PlayerMind::Strike(after, weapon, *aim);
        if (after.GetStandingCount() == 0) {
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

Sequence Launches(const Mind& m, const std::vector<const PlayState::Weapon*>& weapons) {
    Sequence sequence;
    PieceGrid after = m.wall;
    for (const PlayState::Weapon* weapon : weapons) {
        const auto aim = AimFor(m, sequence.first ? after : m.wall, *weapon);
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
std::optional<PlayerMove> ChoosePair(const Mind& m, bool launch) {
    const auto ready = ReadyByStrength(m.state);
    for (std::size_t i = 0; i + 1 < ready.size(); ++i) {
        const PlayState::Cell& a = *ready[i];
        const PlayState::Cell& b = *ready[i + 1];
        const PlayState::Weapon* weapon = m.state.FindWeapon(a.weapon);
        const PlayState::Weapon* merged = m.state.FindWeapon(weapon->mergesInto);
        if (b.weapon != a.weapon || merged == nullptr || merged == weapon) {
            continue;
        }
        const Sequence one = Launches(m, {merged});
        const Sequence two = Launches(m, {weapon, weapon});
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

// The merge of the strongest (or else the weakest) pair of equal ready weapons that can merge.
std::optional<PlayerMove> ChooseMerge(const PlayState& state, bool strongest) {
    const auto ready = ReadyByStrength(state);
    for (std::size_t k = 1; k < ready.size(); ++k) {
        const std::size_t i = strongest ? k : ready.size() - k;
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

// The launch of the weakest ready weapon that breaks a piece, where it breaks most; with
// `anything`, of the weakest ready weapon that strikes the wall at all.
std::optional<PlayerMove> ChooseCheapLaunch(const Mind& m, bool anything) {
    const auto ready = ReadyByStrength(m.state);
    for (auto it = ready.rbegin(); it != ready.rend(); ++it) {
        const auto aim = AimFor(m, m.wall, *m.state.FindWeapon((*it)->weapon));
        if (aim && (anything || aim->breaks > 0)) {
            return PlayerMove{PlayerMove::Kind::Launch, (*it)->centre, aim->screen, (*it)->weapon,
                              aim->breaks};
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

bool IsFull(const PlayState& state) {
    return std::none_of(state.cells.begin(), state.cells.end(),
                        [](const PlayState::Cell& c) { return c.weapon.empty(); });
}

// A besieged level: save up in stronger weapons for a short run that brings the wall down, and
// spend only what keeps the level going.
PlayerMove Besiege(const Mind& m, const PlayerPlan& plan) {
    if (auto finish = ChooseFinish(m, 0, plan.finishLaunches)) {
        return *finish;
    }
    if (plan.breakNow) {
        if (auto launch = ChooseCheapLaunch(m, false)) {
            return *launch;
        }
    }
    if (auto merge = ChooseMerge(m.state, true)) {
        return *merge;
    }
    if (IsFull(m.state) && IsStuck(m.state)) {
        if (auto launch = ChooseCheapLaunch(m, true)) {
            return *launch;
        }
    }
    return {};
}

}  // namespace

glm::vec3 PlayerMind::ToScreen(const PlayState::View& view, glm::vec3 world) {
    return Projector(view)(world);
}

bool PlayerMind::CanLaunchAt(const PlayState& state, glm::vec2 point) {
    if (!state.view || point.x < 1.0f || point.y < 1.0f || point.x > state.view->screen.x - 1.0f ||
        point.y > state.view->screen.y - 1.0f) {
        return false;
    }
    return std::none_of(state.gridAreas.begin(), state.gridAreas.end(),
                        [&](const PlayState::Area& a) { return a.Contains(point); });
}

std::optional<PlayerAim> PlayerMind::Aim(const PlayState& state, const PieceGrid& wall,
                                         const PlayState::Weapon& weapon) {
    return AimAt(state, wall, Targets(state, wall), weapon);
}

void PlayerMind::Strike(PieceGrid& wall, const PlayState::Weapon& weapon, const PlayerAim& aim) {
    wall.Strike(aim.centre, weapon.radius - kGraze, weapon.damage);
}

PlayerMove PlayerMind::Choose(const PlayState& state, const PlayerPlan& plan) {
    if (state.finishButton) {
        return {PlayerMove::Kind::Tap, *state.finishButton, *state.finishButton, {}};
    }
    if (state.waitingForTap) {
        const glm::vec2 centre =
            state.view ? state.view->screen * glm::vec2(0.5f, 0.6f) : glm::vec2(0.0f);
        return {PlayerMove::Kind::Tap, centre, centre, {}};
    }
    const Mind m(state);
    if (plan.siege) {
        return Besiege(m, plan);
    }
    // Before the wall first breaks no countdown runs and no bot has work: against bots the
    // player saves up until what it holds brings the whole wall down with a weapon to spare, and
    // launches before that only when the grid has no room left.
    const bool saving = plan.patient && state.bots > 0 && !state.wallBroken;
    if (auto finish = ChooseFinish(m, saving ? 1 : 0, plan.finishLaunches)) {
        return *finish;
    }
    if (plan.breakNow) {
        if (auto launch = ChooseCheapLaunch(m, false)) {
            return *launch;
        }
    }
    if (auto pair = ChoosePair(m, !saving)) {
        return *pair;
    }
    const auto ready = ReadyByStrength(state);
    if (ready.empty()) {
        return {};
    }
    const PlayState::Cell* strongest = ready.front();
    const auto aim = AimFor(m, m.wall, *state.FindWeapon(strongest->weapon));
    // A launch that breaks nothing only wears the wall down; it is worth it when the grid has no
    // room for the next weapon and no merge to make one.
    if (saving) {
        if (!IsFull(state)) {
            return {};
        }
        // A full grid makes room by merging the weakest pair that can merge, else by launching.
        if (auto merge = ChooseMerge(state, false)) {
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
