#pragma once

namespace Zavel::Common::Utility {

// A number or flag kept masked in memory: XOR-ed with a seed that is drawn
// anew on every write, so that its plain form never stays in memory.
template <class T>
class ICryptoValue {
public:
    virtual ~ICryptoValue() = default;
    virtual T Value() const = 0;
    virtual void Value(T value) = 0;
    virtual void Save() = 0;
    virtual bool IsValid() const = 0;
};

}  // namespace Zavel::Common::Utility
