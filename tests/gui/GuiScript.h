#pragma once
// Drives real windows step by step while a modal dialog runs its own event loop: each step's
// action runs from the event loop (so a step may open a nested dialog), then the script waits
// until the step's condition holds before going on. Nothing depends on timing except the
// generous limit on each wait. A condition is asked again only after the toolkit has had at
// least twice the time the last asking took (a screen capture is slow on a busy machine, and
// asking back to back would starve the repaints it waits for).
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/timer.h>

class GuiScript : public wxTimer {
public:
    // Runs `act`, then waits until `until` holds (null: go on at once).
    GuiScript& Then(std::string name, std::function<void()> act, std::function<bool()> until = nullptr) {
        m_steps.push_back({std::move(name), std::move(act), std::move(until), kWaitLimitMs});
        return *this;
    }
    // Gives the last step longer than the usual limit to complete (work that runs for a while
    // on its own, such as a draft finished by the scout, on a busy machine).
    GuiScript& Within(int limitMs) {
        m_steps.back().limitMs = limitMs;
        return *this;
    }
    // Called when a step cannot complete (typically: close every dialog so the test ends).
    std::function<void()> onFailure;

    void Begin() { Start(15); }
    bool Finished() const { return m_index >= m_steps.size(); }
    const std::string& Failure() const { return m_failure; }

private:
    struct Step {
        std::string name;
        std::function<void()> act;
        std::function<bool()> until;
        int limitMs = kWaitLimitMs;
    };

    void Notify() override {
        if (m_busy || Finished() || !m_failure.empty()) return;
        Step& s = m_steps[m_index];
        const auto now = Clock::now();
        if (!m_acted) {
            m_busy = true;
            m_started = now;
            m_nextAsk = now;
            wxTheApp->CallAfter([this] {
                Step& st = m_steps[m_index];
                m_acted = true;
                m_busy = false;
                if (st.act) st.act();
            });
            return;
        }
        if (now < m_nextAsk) return;
        const bool done = !s.until || s.until();
        const auto asked = Clock::now();
        m_nextAsk = asked + 2 * (asked - now);
        if (!done) {
            if (asked - m_started > std::chrono::milliseconds(s.limitMs)) {
                m_failure = "step \"" + s.name + "\" did not complete";
                Stop();
                if (onFailure) onFailure();
            }
            return;
        }
        m_acted = false;
        ++m_index;
        if (Finished()) Stop();
    }

    using Clock = std::chrono::steady_clock;
    static constexpr int kWaitLimitMs = 20000;
    std::vector<Step> m_steps;
    size_t m_index = 0;
    bool m_acted = false;
    bool m_busy = false;
    Clock::time_point m_started{};
    Clock::time_point m_nextAsk{};
    std::string m_failure;
};
