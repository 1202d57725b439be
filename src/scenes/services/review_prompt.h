#pragma once

namespace brawnik {

class SceneObject;

// The five-star prompt, and the dialog that stands in for the store's review.
void BuildReviewPrompt(SceneObject& root);

}  // namespace brawnik
