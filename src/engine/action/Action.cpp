#include "engine/action/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/Picture.h"

namespace engine {
namespace {

// Frame times are sums of 1/60 s; an action due to end on a frame boundary must end there.
constexpr double kEpsilon = 1e-4;

// Action::kind() of the actions a node steps without a virtual call. Every interval has a kind
// of kInterval or above; the moves and turns above it also skip the virtual apply().
enum Kind : uint8_t { kOther = 0, kSequence, kForever, kInterval, kMoveTo, kRotateBy };

class Interval : public Action {
public:
    explicit Interval(float d) : _duration(std::max(0.0f, d)), _length(_duration) { _kind = kInterval; }
    void start(Node& n) final { restart(n); }
    void restart(Node& n) {
        _elapsed = 0;
        beginAny(n);
    }
    float step(Node& n, float dt) final { return advance(n, dt); }
    float duration() const final { return _duration; }
    // The body of step(), callable without a virtual call by the composites that hold intervals.
    float advance(Node& n, float dt) { return goesOn(n, dt) ? -1 : finish(n); }
    // The first half of advance(): true when the interval goes on after this step. Once it
    // has said false, finish() lands it on its target and gives the time left over.
    bool goesOn(Node& n, float dt) {
        _elapsed += dt;
        if (_elapsed + kEpsilon >= _length) return false;
        applyAny(n, float(_elapsed / _length));
        return true;
    }
    float finish(Node& n) {
        applyAny(n, 1.0f);
        return float(std::max(0.0, _elapsed - _length));
    }
    // begin() and apply(), called directly for the kinds that say what they are.
    inline void beginAny(Node& n);
    inline void applyAny(Node& n, float t);

protected:
    virtual void begin(Node&) {}
    virtual void apply(Node& n, float t) = 0;

private:
    float _duration;
    double _length;  // _duration, kept in double for the per-frame arithmetic
    double _elapsed = 0;
};

// Steps a child of a composite; intervals, the common case, skip one virtual call.
inline float stepChild(Action& a, Interval* interval, Node& n, float dt) {
    return interval ? interval->advance(n, dt) : a.step(n, dt);
}

class MoveTo final : public Interval {
public:
    MoveTo(float d, Vec2 to) : Interval(d), _to(to) { _kind = kMoveTo; }
    void begin(Node& n) override { _from = n.position(); }
    void apply(Node& n, float t) override { n.setPosition(t >= 1 ? _to : _from + (_to - _from) * t); }

private:
    Vec2 _from, _to;
};

class MoveBy final : public Interval {
public:
    MoveBy(float d, Vec2 delta) : Interval(d), _delta(delta) {}
    void begin(Node& n) override { _from = n.position(); }
    void apply(Node& n, float t) override { n.setPosition(_from + _delta * t); }

private:
    Vec2 _from, _delta;
};

class ScaleTo final : public Interval {
public:
    ScaleTo(float d, float s) : Interval(d), _to(s) {}
    void begin(Node& n) override { _fromX = n.scaleX(); _fromY = n.scaleY(); }
    void apply(Node& n, float t) override {
        n.setScaleX(t >= 1 ? _to : _fromX + (_to - _fromX) * t);
        n.setScaleY(t >= 1 ? _to : _fromY + (_to - _fromY) * t);
    }

private:
    float _fromX = 1, _fromY = 1, _to;
};

class RotateTo final : public Interval {
public:
    RotateTo(float d, float deg) : Interval(d), _to(deg) {}
    void begin(Node& n) override {
        // Turn the short way round, from the current angle reduced to one turn.
        _from = std::fmod(n.rotation(), 360.0f);
        _diff = _to - _from;
        if (_diff > 180) _diff -= 360;
        if (_diff < -180) _diff += 360;
    }
    void apply(Node& n, float t) override { n.setRotation(t >= 1 ? _from + _diff : _from + _diff * t); }

private:
    float _from = 0, _diff = 0, _to;
};

class RotateBy final : public Interval {
public:
    RotateBy(float d, float deg) : Interval(d), _by(deg) { _kind = kRotateBy; }
    void begin(Node& n) override { _from = n.rotation(); }
    void apply(Node& n, float t) override { n.setRotation(_from + _by * t); }

private:
    float _from = 0, _by;
};

void Interval::beginAny(Node& n) {
    switch (kind()) {
        case kMoveTo: static_cast<MoveTo*>(this)->MoveTo::begin(n); return;
        case kRotateBy: static_cast<RotateBy*>(this)->RotateBy::begin(n); return;
        default: begin(n);
    }
}

void Interval::applyAny(Node& n, float t) {
    switch (kind()) {
        case kMoveTo: static_cast<MoveTo*>(this)->MoveTo::apply(n, t); return;
        case kRotateBy: static_cast<RotateBy*>(this)->RotateBy::apply(n, t); return;
        default: apply(n, t);
    }
}

class JumpTo final : public Interval {
public:
    JumpTo(float d, Vec2 to, float h, int jumps) : Interval(d), _to(to), _height(h), _jumps(jumps) {}
    void begin(Node& n) override { _from = n.position(); }
    void apply(Node& n, float t) override {
        if (t >= 1) {
            n.setPosition(_to);
            return;
        }
        float frac = std::fmod(t * float(_jumps), 1.0f);
        float lift = _height * 4 * frac * (1 - frac);
        Vec2 d = _to - _from;
        n.setPosition(_from.x + d.x * t, _from.y + d.y * t + lift);
    }

private:
    Vec2 _from, _to;
    float _height;
    int _jumps;
};

class FadeTo final : public Interval {
public:
    FadeTo(float d, uint8_t to) : Interval(d), _to(to) {}
    void begin(Node& n) override { _from = n.opacity(); }
    void apply(Node& n, float t) override {
        n.setOpacity(uint8_t(std::lround(float(_from) + (float(_to) - float(_from)) * t)));
    }

private:
    uint8_t _from = 255, _to;
};

class Delay final : public Interval {
public:
    using Interval::Interval;
    void apply(Node&, float) override {}
};

class Call final : public Interval {
public:
    explicit Call(std::function<void()> fn) : Interval(0), _fn(std::move(fn)) {}
    void begin(Node&) override { _done = false; }
    void apply(Node&, float) override {
        if (_done) return;
        _done = true;
        if (_fn) _fn();
    }

private:
    std::function<void()> _fn;
    bool _done = false;
};

class Animate final : public Interval {
public:
    Animate(std::vector<Frame> frames, float perFrame)
        : Interval(perFrame * float(frames.size())), _frames(std::move(frames)) {}
    void begin(Node&) override { _shown = -1; }
    void apply(Node& n, float t) override {
        if (_frames.empty()) return;
        int i = std::min(int(t * float(_frames.size())), int(_frames.size()) - 1);
        if (i == _shown) return;
        _shown = i;
        if (auto* p = dynamic_cast<Picture*>(&n)) p->setFrame(_frames[size_t(i)].path, _frames[size_t(i)].region);
    }

private:
    std::vector<Frame> _frames;
    int _shown = -1;
};

class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : _steps(std::move(steps)) {
        _kind = kSequence;
        _intervals.reserve(_steps.size());
        for (auto& s : _steps) {
            _duration += std::max(0.0f, s->duration());
            _intervals.push_back(dynamic_cast<Interval*>(s.get()));
        }
    }
    void start(Node& n) override {
        goToStep(0);
        if (!_steps.empty()) _steps[0]->start(n);
    }
    float step(Node& n, float dt) override {
        // The common frame: the current step is an interval that goes on running.
        if (_index < _steps.size()) {
            if (Interval* interval = _intervals[_index]) {
                uint32_t epoch = n.actionEpoch();
                float left = interval->advance(n, dt);
                if (left < 0) return -1;
                return stepEnded(n, left, epoch);
            }
        }
        return run(n, dt);
    }
    float duration() const override { return _duration; }
    // The current step as an interval, or null.
    Interval* const& current() const { return _current; }

    // After the current step ended with `left` seconds over: the next step starts with them.
    [[gnu::noinline]] float stepEnded(Node& n, float left, uint32_t epoch) {
        if (epoch != n.actionEpoch()) return -1;  // the step stopped this node's actions
        goToStep(_index + 1);
        if (_index == _steps.size()) return left;
        _steps[_index]->start(n);
        return run(n, left);
    }
  private:
    [[gnu::noinline]] float run(Node& n, float dt) {
        while (_index < _steps.size()) {
            uint32_t epoch = n.actionEpoch();
            float left = stepChild(*_steps[_index], _intervals[_index], n, dt);
            if (epoch != n.actionEpoch()) return -1;  // a step stopped this node's actions
            if (left < 0) return -1;
            goToStep(_index + 1);
            if (_index == _steps.size()) return left;
            _steps[_index]->start(n);
            dt = left;
        }
        return dt;
    }

    std::vector<ActionPtr> _steps;
private:
    void goToStep(size_t i) {
        _index = i;
        _current = i < _intervals.size() ? _intervals[i] : nullptr;
    }

    std::vector<Interval*> _intervals;  // each step as an interval, or null
    size_t _index = 0;
    Interval* _current = nullptr;  // _intervals[_index], or null past the end
    float _duration = 0;
};

class Together final : public Action {
public:
    explicit Together(std::vector<ActionPtr> parts) : _parts(std::move(parts)), _done(_parts.size()) {
        for (auto& p : _parts) _duration = std::max(_duration, p->duration());
    }
    void start(Node& n) override {
        for (size_t i = 0; i < _parts.size(); ++i) {
            _parts[i]->start(n);
            _done[i] = false;
        }
    }
    float step(Node& n, float dt) override {
        bool all = true;
        float left = dt;
        for (size_t i = 0; i < _parts.size(); ++i) {
            if (_done[i]) continue;
            uint32_t epoch = n.actionEpoch();
            float l = _parts[i]->step(n, dt);
            if (epoch != n.actionEpoch()) return -1;
            if (l < 0) {
                all = false;
            } else {
                _done[i] = true;
                left = std::min(left, l);
            }
        }
        return all ? left : -1;
    }
    float duration() const override { return _duration; }

private:
    std::vector<ActionPtr> _parts;
    std::vector<char> _done;
    float _duration = 0;
};

class Forever final : public Action {
public:
    explicit Forever(ActionPtr inner)
        : _inner(std::move(inner)),
          _interval(dynamic_cast<Interval*>(_inner.get())),
          _sequence(dynamic_cast<Sequence*>(_inner.get())),
          _current(_interval ? &_interval : _sequence ? &_sequence->current() : &_none) {
        _kind = kForever;
    }
    // The interval that runs now, inside this action or its sequence, or null.
    Interval* current() const { return *_current; }
    // The rest of step() once current() has said that it does not go on: it lands, and the
    // sequence or this action moves on to what follows.
    [[gnu::noinline]] float currentEnded(Node& n, uint32_t epoch) {
        float left = (*_current)->finish(n);
        if (_sequence) {
            left = _sequence->stepEnded(n, left, epoch);
            if (left < 0) return -1;
        }
        if (_interval) return intervalCycles(n, left, epoch);
        return cycleEnded(n, left, epoch, 1);
    }
    void start(Node& n) override { _inner->start(n); }
    float step(Node& n, float dt) override {
        // The common frame: the inner action goes on running.
        uint32_t epoch = n.actionEpoch();
        float left = stepInner(n, dt);
        if (left < 0) return -1;
        return cycleEnded(n, left, epoch, 1);
    }
    float duration() const override { return -1; }

private:
    // When a cycle ends, the next one starts with the time left over. A cycle of no length
    // runs once a frame rather than spinning in place; a frame runs four cycles at most.
    [[gnu::noinline]] float cycleEnded(Node& n, float left, uint32_t epoch, int done) {
        if (epoch != n.actionEpoch()) return -1;
        _inner->start(n);
        if (_inner->duration() <= 0 || left <= 0) return -1;
        return cycles(n, left, done);
    }
    [[gnu::noinline]] float cycles(Node& n, float dt, int done) {
        for (; done < 4; ++done) {
            uint32_t epoch = n.actionEpoch();
            float left = stepInner(n, dt);
            if (epoch != n.actionEpoch() || left < 0) return -1;
            _inner->start(n);
            if (_inner->duration() <= 0 || left <= 0) return -1;
            dt = left;
        }
        return -1;
    }

    // cycleEnded() for an inner interval, without virtual calls.
    float intervalCycles(Node& n, float left, uint32_t epoch) {
        if (epoch != n.actionEpoch()) return -1;
        Interval& i = *_interval;
        for (int done = 1;; ++done) {
            i.restart(n);
            if (i.duration() <= 0 || left <= 0 || done == 4) return -1;
            uint32_t e = n.actionEpoch();
            left = i.advance(n, left);
            if (e != n.actionEpoch() || left < 0) return -1;
        }
    }
    float stepInner(Node& n, float dt) {
        if (_interval) return _interval->advance(n, dt);
        if (_sequence) return _sequence->Sequence::step(n, dt);
        return _inner->step(n, dt);
    }

    ActionPtr _inner;
    Interval* _interval;  // the inner action as an interval, or null
    Sequence* _sequence;  // or as a sequence
    Interval* _none = nullptr;
    Interval* const* _current;  // where the running interval is kept: _interval, the sequence's, or _none
};

// Action::step() without the virtual call for the common kinds.
inline float stepAny(Action& a, Node& n, float dt) {
    switch (a.kind()) {
        case kForever: return static_cast<Forever&>(a).Forever::step(n, dt);
        case kSequence: return static_cast<Sequence&>(a).Sequence::step(n, dt);
        case kOther: return a.step(n, dt);
        default: return static_cast<Interval&>(a).advance(n, dt);
    }
}

}  // namespace

// A node's step of its actions lives here, next to the actions it steps inline.
void Node::stepActionList(float dt) {
    // Actions started meanwhile wait in _incomingActions and stopped ones are only marked, so
    // the list neither grows nor moves while it is stepped.
    _steppingActions = true;
    const uint32_t startEpoch = _actionEpoch;
    bool sweep = false;  // some action ended, or was found killed, or the node left the stage
    for (auto *it = _actions.data(), *end = it + _actions.size(); it != end; ++it) {
        if (!_running) {
            sweep = true;
            break;
        }
        Action& a = **it;
        if (a.killed()) {
            sweep = true;
            continue;
        }
        uint32_t epoch = _actionEpoch;
        float left;
        if (a.kind() == kForever) {
            // The common frame: a forever whose interval goes on, without a call.
            auto& f = static_cast<Forever&>(a);
            Interval* i = f.current();
            if (!i) left = f.step(*this, dt);
            else if (i->goesOn(*this, dt)) continue;
            else left = f.currentEnded(*this, epoch);
        } else {
            left = stepAny(a, *this, dt);
        }
        if (left >= 0 && epoch == _actionEpoch) {
            a.kill();
            sweep = true;
        }
    }
    _steppingActions = false;
    if (sweep || startEpoch != _actionEpoch || !_incomingActions.empty()) finishActionStep();
}

ActionPtr moveTo(float d, Vec2 t) { return std::make_unique<MoveTo>(d, t); }
ActionPtr moveBy(float d, Vec2 v) { return std::make_unique<MoveBy>(d, v); }
ActionPtr scaleTo(float d, float s) { return std::make_unique<ScaleTo>(d, s); }
ActionPtr rotateTo(float d, float deg) { return std::make_unique<RotateTo>(d, deg); }
ActionPtr rotateBy(float d, float deg) { return std::make_unique<RotateBy>(d, deg); }
ActionPtr jumpTo(float d, Vec2 t, float h, int j) { return std::make_unique<JumpTo>(d, t, h, j); }
ActionPtr fadeIn(float d) { return std::make_unique<FadeTo>(d, 255); }
ActionPtr fadeOut(float d) { return std::make_unique<FadeTo>(d, 0); }
ActionPtr fadeTo(float d, uint8_t o) { return std::make_unique<FadeTo>(d, o); }
ActionPtr delay(float d) { return std::make_unique<Delay>(d); }
ActionPtr call(std::function<void()> fn) { return std::make_unique<Call>(std::move(fn)); }
ActionPtr animate(std::vector<Frame> frames, float perFrame) { return std::make_unique<Animate>(std::move(frames), perFrame); }
ActionPtr sequence(std::vector<ActionPtr> steps) { return std::make_unique<Sequence>(std::move(steps)); }
ActionPtr together(std::vector<ActionPtr> parts) { return std::make_unique<Together>(std::move(parts)); }
ActionPtr forever(ActionPtr a) { return std::make_unique<Forever>(std::move(a)); }

}  // namespace engine
