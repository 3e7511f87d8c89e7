/*
 * Wraps the callback methods of a platform in awaitable tasks and owns the two shared instances.
 * Each Async method starts the virtual call with a callback that completes a CompletionSource,
 * then returns that source's task without waiting. The instances are made together at the first
 * request for either, and both names refer to one object, so a sign-in through one is seen through
 * the other.
 */
#include "services/social/SocialPlatform.h"

#include "regional/identity/SocialPlatformTarvo.h"
#include "services/social/SocialPlatform_Google.h"

SocialPlatform::SocialPlatformCredentials::SocialPlatformCredentials(std::string socialID,
                                                                     std::optional<std::string> accessToken,
                                                                     int32_t expiry)
    : socialID(std::move(socialID)), expiresAt(DateTime::Now()) {
    // The parameters have the same names as the members, so `this->` is needed here; without it
    // the parameter would be assigned to itself.
    if (accessToken) this->accessToken = std::move(accessToken);
    // 3600 puts expiresAt one hour after construction.
    if (expiry >= 1) {
        this->expiry = expiry;
        expiresAt = expiresAt.AddSeconds(expiry);
    }
}

std::vector<std::pair<std::string, std::optional<std::string>>>
SocialPlatform::SocialPlatformCredentials::ToDictionary() const {
    return {{"socialID", socialID}, {"accessToken", accessToken}};
}

Task<std::optional<SocialPlatform::SocialPlatformCredentials>> SocialPlatform::GetCredentialsAsync(bool silent) {
    CompletionSource<std::optional<SocialPlatformCredentials>> source;
    GetCredentials({Keep(this),
                    [source](bool success, std::optional<SocialPlatformCredentials> credentials) {
                        // Credentials that come with a failure are dropped, so the caller has a
                        // single thing to test: whether the optional holds a value.
                        source.TrySetResult(success ? std::move(credentials) : std::nullopt);
                    }},
                   silent);
    return source.GetTask();
}

// The base Login ignores its callback, so on a platform that does not override it this task stays
// incomplete.
Task<bool> SocialPlatform::LoginAsync(bool silent) {
    CompletionSource<bool> source;
    Login({Keep(this), [source](bool success) { source.TrySetResult(success); }}, silent);
    return source.GetTask();
}

Task<bool> SocialPlatform::PostScoreAsync(int64_t score) {
    CompletionSource<bool> source;
    PostScore(score, {Keep(this), [source](bool success) { source.TrySetResult(success); }});
    return source.GetTask();
}

// `id` ends when this method returns, which can be before the answer comes. An implementation that
// needs it later must copy it.
Task<bool> SocialPlatform::PostAchievementAsync(std::string id) {
    CompletionSource<bool> source;
    PostAchievement(id, {Keep(this), [source](bool success) { source.TrySetResult(success); }});
    return source.GetTask();
}

Task<SocialPlatform::AchievementsStatus> SocialPlatform::ObtainAchievementsStatusAsync() {
    CompletionSource<AchievementsStatus> source;
    ObtainAchievementsStatus(
        {Keep(this), [source](AchievementsStatus status) { source.TrySetResult(std::move(status)); }});
    return source.GetTask();
}

Ref<SocialPlatform> SocialPlatform::InstanceForFeatures() {
    if (!mInstanceForFeatures) CreateInstances();
    return mInstanceForFeatures;
}

Ref<SocialPlatform> SocialPlatform::InstanceForCloudSave() {
    if (!mInstanceForCloudSave) CreateInstances();
    return mInstanceForCloudSave;
}

void SocialPlatform::CreateInstances() {
    // Must be set before the next line: InstanceForFeatures() would otherwise find it empty and
    // call this method again without end.
    mInstanceForFeatures = New<QRV::SocialPlatformTarvo>();
    mInstanceForCloudSave = InstanceForFeatures();
}

// Called before the first Instance request, it keeps CreateInstances from running, as both
// pointers are then set. Called later, it replaces them, while references already handed out keep
// the former object.
void SocialPlatform::CreateInstancesTarvo() {
    mInstanceForFeatures = New<SocialPlatform_Google>();
    mInstanceForCloudSave = mInstanceForFeatures;
}
