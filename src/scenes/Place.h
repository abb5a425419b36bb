#pragma once
// The places Mommy can go, by their map number (the number stored under "NUMSCEBE"): their
// scene, the pictures the loading scene prepares for it, their building on the street and what
// follows them. Every scene that routes to a place, pages along the street or leaves a map for
// the street reads this one table.
#include <memory>
#include <span>

#include "engine/core/Geometry.h"
#include "engine/scene/Scene.h"

struct Place {
    using Factory = std::unique_ptr<engine::Scene> (*)(engine::Context&);

    // A building on the street; a place reached only from another (the fruit shop) has none.
    struct Building {
        const char* picture = nullptr;  // null: no building
        engine::Vec2 at;                // its bottom left on the street
        float streetOffset = 0;         // the street's x while it stands on screen
        engine::Vec2 goButton;          // the Go button at its door, in scene points
        const char* goVoice = nullptr;  // what the Go button says on the way in
    };

    int number;
    Factory create;
    // The picture folders of its own scene (Mommy's, the hints' and the buttons' come with every
    // map), prepared while the loading bar fills.
    const char* folders[2];
    Building building;
    // The building the street drives to after this place, and the one a map's street button
    // stores; -1 at the end of the street.
    int after;
    // The place the map's next-shop arrow opens at its end; -1 when it has no such arrow.
    int nextShop;
};

// The place of a map number, or null.
const Place* findPlace(int number);
// The building the street pages to forward from `number`, or null at the end of the street.
const Place* nextOnStreet(int number);
// The building the street pages back to from `number` (the one whose next it is), or null at
// the start of the street.
const Place* previousOnStreet(int number);
// Every place, in map number order.
std::span<const Place> places();
