// Components with which a template destroys itself or what it lands on. Only content names them.

#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "run/eating/Edible.h"
#include "run/kills/KillAccumulator.h"
#include "run/player/Player.h"
#include "run/state/GameLogic.h"

/// Bursts the edibles on which the player comes down from the air.
class SmashOnFall : public Component {
    static constexpr float kProcessTime = 1;

    void Start() override {
        m_collider = GetComponent<Collider>();
        m_player = GameLogic::player();
    }

    void Update() override {
        m_collider->SetEnabled(m_player && m_player->position().y > GameLogic::WaterHeight && !m_player->isBeached());
    }

    void OnCollisionEnter(const Collision& collision) override {
        const Vector3 position = collision.transform->Position();
        const auto edible = collision.gameObject->GetComponent<Edible>();
        if (!edible || !m_player || position.y >= m_player->position().y) return;
        const auto kills = New<KillAccumulator>(position, kProcessTime);
        edible->OnBitten(m_player->eater(), KillStyle::instagibs, kills);
        kills->ProcessKills(true);
    }

    Handle<Collider> m_collider;
    Handle<Tarvo::Player> m_player;

    REGISTERED(SmashOnFall, Component);
};

REGISTER(SmashOnFall) {}

/// Lets an event set off the remote-kill handlers of its object and that object's ancestors.
class SelfDestruct : public Component {
    void OnDestruct(Ref<KillAccumulator> killAccumulator) { SendMessageUpwards("OnSelfDestruct", killAccumulator); }

    float m_health = 0;

    REGISTERED(SelfDestruct, Component);
};

REGISTER(SelfDestruct) {
    FIELD(m_health);
    MESSAGE(OnDestruct);
}
