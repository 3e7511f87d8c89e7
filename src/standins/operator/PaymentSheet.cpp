#include "standins/operator/PaymentSheet.h"

#include <fmt/format.h>

#include "engine/core/Register.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/ScreenSpace.h"
#include "standins/operator/OperatorWindow.h"

namespace standins {
namespace {

using namespace engine;
using OperatorWindow::Box;
using OperatorWindow::Text;

constexpr int kOverEverything = 32000;
constexpr const char* kSheetName = "OperatorPaymentSheet";
constexpr int kFenInYuan = 100;

// A plain look of its own, far from the game's rounded navy kit.
const Color kShade{0, 0, 0, 0.6f};
const Color kPaper{0.96f, 0.96f, 0.97f, 1};
const Color kBar{0.17f, 0.18f, 0.21f, 1};
const Color kInk{0.12f, 0.14f, 0.16f, 1};
const Color kQuiet{0.38f, 0.40f, 0.44f, 1};
const Color kWarning{0.75f, 0.22f, 0.17f, 1};
const Color kPayBlue{0.09f, 0.47f, 1, 1};
const Color kGrey{0.82f, 0.83f, 0.85f, 1};
const Color kWhite{1, 1, 1, 1};
const Color kFocusRing{1, 0.71f, 0, 1};

Handle<PaymentSheet> g_open;

std::string Yuan(int64_t fen) { return fmt::format("¥{}.{:02}", fen / kFenInYuan, fen % kFenInYuan); }

}  // namespace

REGISTER(PaymentSheet) {}

void PaymentSheet::Open(const PaymentRequest& request) {
    if (g_open) {
        // One payment at a time: the second is declined at once.
        Payments::Settle(request, Payment::Decline);
        return;
    }
    const Handle<GameObject> root = OperatorWindow::Create(kSheetName, kOverEverything);
    g_open = root->AddComponent<PaymentSheet>();
    g_open->m_request = request;
    g_open->Build();
    Input::Hold(g_open.Get());
}

void PaymentSheet::CloseAs(Payment choice) {
    if (g_open) g_open->Answer(choice);
}

bool PaymentSheet::IsOpen() { return static_cast<bool>(g_open); }

std::vector<std::string> PaymentSheet::Texts() {
    return OperatorWindow::Texts(g_open ? g_open->GetGameObject() : nullptr);
}

void PaymentSheet::Build() {
    const Handle<Transform> root = GetTransform();
    const Handle<GameObject> shade = Box("Shade", root, {0, 0}, {0, 0}, kShade);
    shade->GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    const Handle<Transform> paper = Box("Sheet", root, {0, 0}, {860, 600}, kPaper)->GetTransform();
    const Handle<Transform> bar = Box("TitleBar", paper, {0, 255}, {860, 90}, kBar)->GetTransform();
    Text("Title", bar, {-40, 0}, {740, 90}, "运营商收银台（测试）", 36, kWhite);
    m_close = Box("Close", bar, {385, 0}, {90, 90}, kBar);
    Text("Label", m_close->GetTransform(), {0, 0}, {90, 90}, "×", 56, kWhite, Alignment::Center);

    Text("Product", paper, {0, 150}, {760, 60}, "商品：" + m_request.name, 40, kInk);
    Text("Description", paper, {0, 80}, {760, 80}, m_request.description, 30, kQuiet);
    Text("Price", paper, {0, 0}, {760, 70}, "金额：" + Yuan(m_request.price), 44, kInk);
    Text("Notice", paper, {0, -75}, {760, 70}, "这是测试收银台，不会扣除任何费用，也不会产生真实订单。", 28, kWarning);

    m_declineRing = Box("DeclineFocus", paper, {-190, -210}, {316, 112}, kFocusRing)->GetComponent<Image>();
    // Declining answers as a payment that the operator refused, which the game reports as a failure; the player's own
    // "no" is the close cross.
    m_decline = Box("Decline", paper, {-190, -210}, {300, 96}, kGrey);
    Text("Label", m_decline->GetTransform(), {0, 0}, {300, 96}, "模拟支付被拒", 36, kInk, Alignment::Center);
    m_approveRing = Box("ApproveFocus", paper, {190, -210}, {316, 112}, kFocusRing)->GetComponent<Image>();
    m_approve = Box("Approve", paper, {190, -210}, {300, 96}, kPayBlue);
    Text("Label", m_approve->GetTransform(), {0, 0}, {300, 96}, "确认支付", 36, kWhite, Alignment::Center);
    Focus(Payment::Approve);
}

void PaymentSheet::Focus(Payment button) {
    m_focus = button;
    m_approveRing->GetGameObject()->SetActive(button == Payment::Approve);
    m_declineRing->GetGameObject()->SetActive(button == Payment::Decline);
}

std::optional<Payment> PaymentSheet::ButtonAt(Vector2 point) const {
    if (ScreenRectOf(*m_approve).Contains(point)) return Payment::Approve;
    if (ScreenRectOf(*m_decline).Contains(point)) return Payment::Decline;
    if (ScreenRectOf(*m_close).Contains(point)) return Payment::Cancel;
    return std::nullopt;
}

void PaymentSheet::Update() {
    std::optional<Payment> choice;
    Input::ReadAsHolder(this, [&] {
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase == TouchPhase::Began && !choice) choice = ButtonAt(touch.position);
        }
        const bool left = Input::GetKeyDown(Key::LeftArrow) || Input::GetGamepadButtonDown(GamepadButton::DpadLeft);
        const bool right = Input::GetKeyDown(Key::RightArrow) || Input::GetGamepadButtonDown(GamepadButton::DpadRight);
        if (left || right || Input::GetKeyDown(Key::Tab))
            Focus(m_focus == Payment::Approve ? Payment::Decline : Payment::Approve);
        if (Input::GetKeyDown(Key::Enter) || Input::GetKeyDown(Key::Space) ||
            Input::GetGamepadButtonDown(GamepadButton::South))
            choice = m_focus;
        if (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Back) ||
            Input::GetGamepadButtonDown(GamepadButton::East))
            choice = Payment::Cancel;
    });
    if (choice) Answer(*choice);
}

void PaymentSheet::Answer(Payment choice) {
    if (std::exchange(m_answered, true)) return;
    Input::Release(this);
    if (g_open.Get() == this) g_open = nullptr;
    Payments::Settle(m_request, choice);
    Destroy(GetGameObject());
}

void PaymentSheet::OnDestroy() {
    Input::Release(this);
    if (!m_answered) Payments::Settle(m_request, Payment::Cancel);  // a sheet that goes unanswered was closed
    if (g_open.Get() == this) g_open = nullptr;
}

}  // namespace standins
