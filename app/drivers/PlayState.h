#pragma once
// What the built-in player sees of the game in one frame: the grid's cells, the standing pieces of
// the wall, the weapons of the merge chain, the camera, and the buttons it may press. Plain data,
// so that the player's choices can be tested without a scene.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Wallsmash {

struct PlayState {
    // One slot of the grid, in the order the game supplies them.
    struct Cell {
        std::string weapon;  // empty when the cell holds nothing
        bool ready = false;  // the weapon may be picked up and merged onto
        glm::vec2 centre{0.0f};
    };
    // One weapon of the merge chain, weakest first; what a blast of it does when launched now.
    struct Weapon {
        std::string name;
        float damage = 0.0f;
        float radius = 0.0f;
        std::string mergesInto;  // the weapon two of these make; its own name at the chain's end
    };
    // One standing piece of the wall: its box in the world and the health it has left.
    struct Piece {
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
        float health = 0.0f;
    };
    // A rectangle of the screen, in pixels from the lower left.
    struct Area {
        glm::vec2 min{0.0f};
        glm::vec2 max{0.0f};
        [[nodiscard]] bool Contains(glm::vec2 p) const noexcept {
            return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
        }
    };
    // The main camera, as much of it as turns a world point into a screen point and back.
    struct View {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float fieldOfView = 60.0f;
        glm::vec2 screen{1.0f};
    };

    std::uint64_t scene = 0;  // changes with every scene load, a reload of the same level too
    int buildIndex = 0;
    bool waitingForTap = false;             // the level waits for the tap that starts it
    std::optional<glm::vec2> finishButton;  // the button of the finish view on screen
    std::vector<Cell> cells;
    std::vector<Area> gridAreas;  // where a released weapon goes back to its cell
    std::vector<Weapon> weapons;
    std::vector<Piece> pieces;  // the standing ones
    int wallPieces = 0;         // all of them, broken or standing
    bool wallBroken = false;    // a piece has broken since the level began
    int bots = 0;               // the bots at work before the wall
    float destroyTime = 0.0f;   // how long the rebuilt wall must stand for the bots to win
    std::optional<View> view;
    glm::vec3 launcher{0.0f};     // where launched weapons start
    float projectileSize = 0.3f;  // the radius of a launched weapon's body

    [[nodiscard]] const Weapon* FindWeapon(const std::string& name) const {
        for (const Weapon& w : weapons) {
            if (w.name == name) {
                return &w;
            }
        }
        return nullptr;
    }
    // A weapon's place in the chain, 1 for the first; 0 for a name the chain does not hold.
    [[nodiscard]] int GetLevel(const std::string& name) const {
        for (std::size_t i = 0; i < weapons.size(); ++i) {
            if (weapons[i].name == name) {
                return static_cast<int>(i) + 1;
            }
        }
        return 0;
    }
};

}  // namespace Wallsmash
