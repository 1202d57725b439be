#pragma once

namespace brawnik {

// Tells the attribution, analytics and social-network services about every tenth level. Never throws.
void ReportLevelMilestone(int completedLevel);

}  // namespace brawnik
