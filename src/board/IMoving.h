#pragma once
// IMoving: a thing that drives on the track.
namespace mm {

class Transform;

class IMoving {
public:
    virtual ~IMoving() = default;
    virtual void Register(int indexPoint) = 0;
    virtual void Stop() = 0;
    virtual void UnRegister() = 0;
    virtual void EnableFx() = 0;
    virtual void DisableFx() = 0;
    virtual Transform* GetTransform() const = 0;
};

}  // namespace mm
