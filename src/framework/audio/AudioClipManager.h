#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/ui/PointerEvents.h"
#include "foundation/VessaSingleton.h"

namespace game {

enum class EAudioClipType { ClickButton };
BOOST_DESCRIBE_ENUM(EAudioClipType, ClickButton)

struct AudioClipResourceData {
    EAudioClipType m_type = EAudioClipType::ClickButton;
    Ref<AudioClip> m_audioClip;
};
BOOST_DESCRIBE_STRUCT(AudioClipResourceData, (), (m_type, m_audioClip))

struct AudioClipResource {
    /// Empty, with an error in the log, for a type without a clip.
    Ref<AudioClip> GetAudioClip(EAudioClipType clipType) const;

    AudioClipResourceData m_buttonClip;
};
BOOST_DESCRIBE_STRUCT(AudioClipResource, (), (m_buttonClip))

/// Plays the sounds of the user interface by their type. The first scene gives it its clips.
class AudioClipManager : public VessaSingleton<AudioClipManager> {
public:
    void PlayAudio(EAudioClipType audioClipType) const;

    AudioClipResource m_resource;

    AUTHORED_FIELDS(AudioClipManager, Component, m_resource)
};

/// Plays a sound when its object is clicked.
class AudioSourceClick : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEventData&) override { AudioClipManager::Instance().PlayAudio(m_audioClipType); }

    EAudioClipType m_audioClipType = EAudioClipType::ClickButton;

    AUTHORED_FIELDS(AudioSourceClick, Component, m_audioClipType)
};

} // namespace game
