// The pass-success tree written out as comparisons: each test sends a
// feature at or below its threshold to the first branch. Float features are
// compared in double precision. 238 tests and 239 leaves, at most 21 tests
// on one path: 64 tests here, the rest in 36 sub-trees of 1 to 37 tests.
// Opponents near the pass line or the receiver, a longer pass and an older
// view of the receiver point lead to the lower leaves.
#include "SmartSkills.h"

float Pass::decisionTreeStructure() const {
  if (passerAllDistLessThan24AngLessThan24NO <= 0) {
    if (senderReceiverDist_ <= 20.4369) {
      if (rciverOppDistLessThan24AngLessThan24NO <= 0) return 0.9416667f;
      if (passAngle_ <= -66.1046) {
        if (passAngle_ <= -118.561) {
          if (rciverOppDistLessThan12AngLessThan24NO <= 0) {
            if (rciverAllDistLessThan8AngLessThan8NO <= 0) return 0.8695652f;
            return 0.7333333f;
          }
          if (opponentsFromReciever[2].dist <= 9.41362) return 0.4166667f;
          return 0.7741935f;
        }
        if (rciverOppDistLessThan8AngLessThan24NO <= 0) {
          if (senderReceiverDist_ <= 11.2745) return 0.8947368f;
          if (rciverAllDistLessThan24AngLessThan12NO <= 1) {
            if (rciverOurDistLessThan24AngLessThan24NO <= 0) return 0.5609756f;
            return 0.7916667f;
          }
          return 0.3846154f;
        }
        if (opponentsFromReciever[1].dist <= 4.92817) {
          if (rciverOppDistLessThan24AngLessThan12NO <= 1) return 0.2352941f;
          return 0.07142857f;
        }
        return 0.5384615f;
      }
      if (senderReceiverDist_ <= 16.1679) {
        if (rciverOurDistLessThan24AngLessThan8NO <= 0) {
          if (rciverOppDistLessThan12AngLessThan24NO <= 0) {
            if (opponentsFromReciever[2].dir <= -21.3375) {
              if (rciverOurDistLessThan24AngLessThan12NO <= 0) return 0.7692308f;
              return 0.862069f;
            }
            if (opponentsFromReciever[2].dir <= 24.0831) return 0.4782609f;
            return 0.8181818f;
          }
          if (rciverAllDistLessThan24AngLessThan24NO <= 1) {
            if (opponentsFromReciever[1].dist <= 7.51946) return 0.2142857f;
            return 0.4545455f;
          }
          if (rciverOppDistLessThan8AngLessThan12NO <= 0) return 0.2173913f;
          return 0.07142857f;
        }
        if (rciverAllDistLessThan12AngLessThan4NO <= 0) {
          if (pointConf_ <= -4) return subTree1();
          return subTree2();
        }
        if (rciverOurDistLessThan12AngLessThan8NO <= 0) {
          if (opponentsFromReciever[4].dist <= 10.8872) {
            if (rciverOppDistLessThan8AngLessThan12NO <= 0) return 0.2142857f;
            return 0.06666667f;
          }
          return 0.3461538f;
        }
        if (teammatesFromReciever[2].dir <= -7.40213) return 0.6470588f;
        if (teammatesFromReciever[1].dir <= 2.96115) return 0.6896552f;
        return 0.6f;
      }
      return subTree3();
    }
    if (senderReceiverDist_ <= 24.5858) {
      if (opponentsFromPasser[1].dist <= 23.0835) {
        if (rciverOppDistLessThan24AngLessThan24NO <= 0) {
          if (pointConf_ <= -1) return subTree6();
          return subTree7();
        }
        return subTree8();
      }
      return 0.163626f;
    }
    if (opponentsFromPasser[1].dir <= 22.9849) return 0.0344626f;
    if (rciverOppDistLessThan24AngLessThan24NO <= 0) {
      if (senderReceiverDist_ <= 30.8174) return subTree9();
      return subTree10();
    }
    if (rciverOppDistLessThan8AngLessThan12NO <= 0) return subTree11();
    return 0.04347826f;
  }
  if (senderReceiverDist_ <= 19.4096) {
    if (passerAllDistLessThan12AngLessThan12NO <= 0) {
      if (passerOppDistLessThan24AngLessThan8NO <= 0) {
        if (rciverOurDistLessThan12AngLessThan12NO <= 0) {
          if (passerOurDistLessThan12AngLessThan24NO <= 0) {
            if (passerOppDistLessThan24AngLessThan24NO <= 0) return subTree12();
            if (rciverOurDistLessThan12AngLessThan24NO <= 0) {
              if (passAngle_ <= 94.8423) return subTree13();
              if (rciverAllDistLessThan8AngLessThan24NO <= 0) {
                if (passerOurDistLessThan24AngLessThan12NO <= 0) return subTree14();
                if (opponentsFromPasser[1].dist <= 14.6048) return subTree15();
                return 0.9795699f;
              }
              return subTree16();
            }
            return subTree17();
          }
          return subTree18();
        }
        return subTree19();
      }
      if (senderReceiverDist_ <= 15.0741) {
        if (rciverAllDistLessThan12AngLessThan24NO <= 1) {
          if (passerAllDistLessThan12AngLessThan24NO <= 0) return subTree20();
          return subTree21();
        }
        return subTree22();
      }
      return subTree23();
    }
    if (rciverAllDistLessThan24AngLessThan12NO <= 0) {
      if (passerOppDistLessThan24AngLessThan12NO <= 0) {
        if (passerOurDistLessThan24AngLessThan4NO <= 0) return subTree25();
        return subTree26();
      }
      if (passerAllDistLessThan8AngLessThan4NO <= 0) return subTree27();
      return subTree28();
    }
    if (rciverOppDistLessThan24AngLessThan12NO <= 0) {
      if (passerOppDistLessThan12AngLessThan24NO <= 0) return subTree29();
      return subTree30();
    }
    if (rciverOppDistLessThan24AngLessThan24NO <= 1) return subTree31();
    return subTree32();
  }
  if (rciverAllDistLessThan24AngLessThan24NO <= 0) {
    if (senderReceiverDist_ <= 22.4305) {
      if (passerOppDistLessThan24AngLessThan24NO <= 0) {
        if (passerAllDistLessThan12AngLessThan24NO <= 0) return subTree33();
        return subTree34();
      }
      if (passerOppDistLessThan24AngLessThan8NO <= 0) return subTree35();
      return subTree36();
    }
    return 0.03860759f;
  }
  return 0.04072629f;
}

// Short pass, opponents and a teammate at the receiver, the point seen 4 or more cycles ago.
float Pass::subTree1() const {
  if (rciverOppDistLessThan24AngLessThan12NO <= 0) {
    if (teammatesFromReciever[1].dist <= 5.62071) return 0.6666667f;
    return 0.45f;
  }
  if (opponentsFromReciever[3].dist <= 18.3358) {
    if (rciverOurDistLessThan24AngLessThan24NO <= 1) return 0.1666667f;
    return 0.2666667f;
  }
  return 0.3f;
}

// The same pass with a fresher view of the point.
float Pass::subTree2() const {
  if (opponentsFromPasser[2].dist <= 24.4948) return 0.9657895f;
  if (opponentsFromReciever[2].dir <= -0.846878) return 0.88f;
  return 0.1f;
}

// Pass of 16 to 20 m with opponents near the receiver.
float Pass::subTree3() const {
  if (rciverOppDistLessThan24AngLessThan24NO <= 1) {
    if (rciverOppDistLessThan8AngLessThan24NO <= 0) {
      if (pointConf_ <= -1) {
        if (rciverOppDistLessThan24AngLessThan12NO <= 0) return 0.5416667f;
        return 0.2941176f;
      }
      if (rciverOurDistLessThan24AngLessThan24NO <= 0) {
        if (opponentsFromReciever[1].dist <= 16.0392) return 0.56f;
        return 0.7575758f;
      }
      if (rciverAllDistLessThan12AngLessThan24NO <= 1) return 0.8148148f;
      return 0.6190476f;
    }
    return subTree4();
  }
  if (senderReceiverDist_ <= 18.0526) {
    if (rciverOppDistLessThan24AngLessThan4NO <= 0) return 0.3571429f;
    if (rciverOppDistLessThan8AngLessThan24NO <= 0) return 0.1578947f;
    return 0.0625f;
  }
  return subTree5();
}

// One opponent at the receiver, within 8 m of him.
float Pass::subTree4() const {
  if (opponentsFromReciever[4].dir <= -12.6519) return 0.3636364f;
  if (opponentsFromReciever[4].dir <= 9.87134) return 0.0952381f;
  return 0.3f;
}

// Two or more opponents at the receiver, pass over 18 m.
float Pass::subTree5() const {
  if (opponentsFromReciever[5].dir <= -33.0728) return 0.2307692f;
  if (rciverAllDistLessThan24AngLessThan12NO <= 2) return 0.2222222f;
  return 0.05263158f;
}

// Pass of 20 to 25 m, receiver free, the point not seen this cycle.
float Pass::subTree6() const {
  if (pointConf_ <= -3) {
    if (opponentsFromPasser[2].dir <= -52.6218) {
      if (rciverAllDistLessThan12AngLessThan24NO <= 0) return 0.4375f;
      return 0.1428571f;
    }
    return 0.1764706f;
  }
  if (rciverOurDistLessThan24AngLessThan12NO <= 0) return 0.4634146f;
  return 0.6875f;
}

// Pass of 20 to 25 m, receiver free, the point seen this cycle.
float Pass::subTree7() const {
  if (senderReceiverDist_ <= 22.6671) {
    if (opponentsFromPasser[3].dist <= 15.2283) return 0.8157895f;
    if (opponentsFromPasser[10].dist <= 41.9376) return 0.53125f;
    return 0.7586207f;
  }
  if (rciverOurDistLessThan24AngLessThan4NO <= 0) return 0.3913043f;
  if (rciverAllDistLessThan12AngLessThan12NO <= 0) return 0.6315789f;
  return 0.4705882f;
}

// Pass of 20 to 25 m with opponents near the receiver.
float Pass::subTree8() const {
  if (rciverAllDistLessThan24AngLessThan24NO <= 1) {
    if (opponentsFromReciever[3].dist <= 21.7702) return 0.2666667f;
    if (rciverOppDistLessThan24AngLessThan4NO <= 0) return 0.4736842f;
    return 0.2222222f;
  }
  if (opponentsFromReciever[6].dist <= 28.4516) return 0.04545455f;
  if (rciverOppDistLessThan8AngLessThan24NO <= 0) return 0.1153846f;
  return 0.04761905f;
}

// Long pass of 25 to 31 m, receiver free.
float Pass::subTree9() const {
  if (pointConf_ <= -2) {
    if (opponentsFromPasser[1].dir <= 61.3395) {
      if (rciverOurDistLessThan24AngLessThan12NO <= 0) return 0.1176471f;
      return 0.2105263f;
    }
    return 0.2916667f;
  }
  if (rciverOurDistLessThan24AngLessThan24NO <= 0) {
    if (opponentsFromPasser[3].dist <= 26.9083) return 0.2962963f;
    return 0.4857143f;
  }
  if (rciverOurDistLessThan12AngLessThan24NO <= 0) return 0.4210526f;
  return 0.5789474f;
}

// Pass over 31 m, receiver free.
float Pass::subTree10() const {
  if (rciverOurDistLessThan24AngLessThan24NO <= 0) return 0.03846154f;
  if (rciverAllDistLessThan12AngLessThan24NO <= 0) return 0.1363636f;
  return 0.1190476f;
}

// Long pass, an opponent near the receiver but not close in front of him.
float Pass::subTree11() const {
  if (opponentsFromReciever[2].dist <= 17.2381) return 0.06451613f;
  return 0.1395349f;
}

// Only teammates near the passer ray, none closer than 12 m.
float Pass::subTree12() const {
  if (rciverOppDistLessThan24AngLessThan24NO <= 0) {
    if (senderReceiverDist_ <= 13.8619) {
      if (teammatesFromPasser[7].dir <= 145.866) return 0.9495798f;
      return 0.8846154f;
    }
    if (teammatesFromPasser[1].dist <= 16.7712) return 0.8510638f;
    if (teammatesFromPasser[4].dist <= 11.5406) return 0.8611111f;
    return 0.9038462f;
  }
  if (rciverOppDistLessThan12AngLessThan24NO <= 0) {
    if (teammatesFromPasser[2].dir <= -9.25841) return 0.7931034f;
    return 0.8611111f;
  }
  if (opponentsFromReciever[2].dist <= 5.18237) return 0.4166667f;
  return 0.6190476f;
}

// An opponent near the passer ray, off its narrow cone, pass forward or sideways.
float Pass::subTree13() const {
  if (opponentsFromPasser[1].dir <= -14.2256) {
    if (rciverOppDistLessThan24AngLessThan24NO <= 0) {
      if (passerOurDistLessThan24AngLessThan8NO <= 0) return 0.8409091f;
      return 0.9259259f;
    }
    if (opponentsFromReciever[1].dist <= 9.66312) return 0.4375f;
    return 0.7037037f;
  }
  if (opponentsFromPasser[1].dir <= 13.9471) {
    if (passerOppDistLessThan24AngLessThan12NO <= 0) {
      if (pointConf_ <= -1) return 0.4583333f;
      if (rciverAllDistLessThan24AngLessThan24NO <= 0) return 0.7352941f;
      return 0.5294118f;
    }
    if (rciverOppDistLessThan24AngLessThan24NO <= 0) {
      if (opponentsFromPasser[2].dist <= 19.8215) return 0.3529412f;
      return 0.5263158f;
    }
    if (rciverAllDistLessThan24AngLessThan24NO <= 1) return 0.1818182f;
    return 0.07692308f;
  }
  if (rciverAllDistLessThan24AngLessThan24NO <= 0) {
    if (passAngle_ <= -32.6894) {
      if (teammatesFromPasser[6].dist <= 7.86245) return 0.8387097f;
      return 0.8787879f;
    }
    return 0.7954545f;
  }
  if (opponentsFromReciever[3].dist <= 8.31544) return 0.3846154f;
  return 0.6521739f;
}

// Backward pass past an opponent, no teammate within 12 degrees of the passer ray.
float Pass::subTree14() const {
  if (passerOurDistLessThan24AngLessThan24NO <= 1) return 0.8947368f;
  if (teammatesFromPasser[3].dir <= 44.5172) return 0.6190476f;
  return 0.8214286f;
}

// Backward pass, a teammate near the ray, the second opponent within 15 m of the passer.
float Pass::subTree15() const {
  if (opponentsFromPasser[2].dir <= 51.0837) return 0.862069f;
  if (passerAllDistLessThan24AngLessThan4NO <= 0) return 0.7058824f;
  return 0.5625f;
}

// Backward pass with a player within 8 m in front of the receiver.
float Pass::subTree16() const {
  if (opponentsFromReciever[4].dist <= 6.41093) return 0.2727273f;
  if (rciverOppDistLessThan24AngLessThan24NO <= 1) return 0.6538462f;
  if (rciverOppDistLessThan8AngLessThan12NO <= 0) return 0.3076923f;
  return 0.1111111f;
}

// A teammate near the receiver, an opponent near the passer ray.
float Pass::subTree17() const {
  if (rciverOurDistLessThan24AngLessThan24NO <= 1) {
    if (opponentsFromPasser[3].dist <= 10.4627) return 0.5625f;
    return 0.7916667f;
  }
  if (teammatesFromReciever[2].dist <= 4.88326) return 0.8709677f;
  if (rciverOppDistLessThan12AngLessThan24NO <= 0) return 0.6857143f;
  return 0.3571429f;
}

// A teammate within 12 m of the passer near the ray.
float Pass::subTree18() const {
  if (passerOppDistLessThan24AngLessThan24NO <= 0) {
    if (passerOurDistLessThan24AngLessThan4NO <= 0) {
      if (rciverAllDistLessThan24AngLessThan24NO <= 0) return 0.9069767f;
      return 0.8378378f;
    }
    return 0.8235294f;
  }
  if (teammatesFromPasser[1].dir <= -20.4468) return 0.6818182f;
  if (passerOppDistLessThan12AngLessThan24NO <= 0) return 0.8076923f;
  if (passerOppDistLessThan8AngLessThan24NO <= 0) return 0.4117647f;
  return 0.125f;
}

// A teammate close in front of the receiver.
float Pass::subTree19() const {
  if (rciverOppDistLessThan24AngLessThan24NO <= 0) {
    if (passerOppDistLessThan24AngLessThan24NO <= 0) {
      if (rciverOurDistLessThan24AngLessThan4NO <= 0) return 0.9122807f;
      return 0.8529412f;
    }
    if (teammatesFromReciever[3].dist <= 13.0158) return 0.826087f;
    return 0.7317073f;
  }
  if (rciverOppDistLessThan12AngLessThan24NO <= 0) {
    if (teammatesFromReciever[3].dir <= -16.5094) return 0.7333333f;
    return 0.5925926f;
  }
  if (rciverOppDistLessThan24AngLessThan12NO <= 0) return 0.3888889f;
  return 0.1818182f;
}

// Short pass with an opponent on the narrow passer cone beyond 12 m.
float Pass::subTree20() const {
  if (opponentsFromPasser[1].dist <= 14.7986) {
    if (opponentsFromPasser[1].dir <= -6.82471) {
      if (rciverAllDistLessThan24AngLessThan24NO <= 0) return 0.2083333f;
      return 0.08695652f;
    }
    if (opponentsFromPasser[1].dir <= 7.12938) return 0.1052632f;
    if (opponentsFromPasser[2].dist <= 9.14751) return 0.1764706f;
    return 0.3548387f;
  }
  if (rciverAllDistLessThan24AngLessThan8NO <= 0) {
    if (passerOppDistLessThan24AngLessThan4NO <= 0) {
      if (senderReceiverDist_ <= 9.60428) return 0.804878f;
      if (passerAllDistLessThan24AngLessThan8NO <= 1) return 0.6333333f;
      return 0.4736842f;
    }
    if (opponentsFromPasser[3].dist <= 17.5419) return 0.2307692f;
    if (passerAllDistLessThan24AngLessThan12NO <= 1) return 0.4375f;
    return 0.2666667f;
  }
  if (rciverAllDistLessThan12AngLessThan12NO <= 0) {
    if (passerOppDistLessThan24AngLessThan12NO <= 1) {
      if (pointConf_ <= -3) {
        if (opponentsFromReciever[2].dist <= 10.2743) {
          if (passerOppDistLessThan24AngLessThan4NO <= 0) return 0.08333333f;
          return 0.05555556f;
        }
        if (rciverOurDistLessThan24AngLessThan8NO <= 0) return 0.1764706f;
        return 0.3125f;
      }
      if (passAngle_ <= -4.0435) {
        if (passerOppDistLessThan24AngLessThan24NO <= 1) {
          if (opponentsFromReciever[1].dist <= 14.9807) {
            if (opponentsFromReciever[1].dist <= 12.7156) {
              if (opponentsFromReciever[4].dir <= -15.8932) return 0.1538462f;
              if (opponentsFromReciever[4].dir <= 16.4371) {
                if (rciverOurDistLessThan24AngLessThan12NO <= 0) {
                  if (teammatesFromReciever[4].dir <= -24.1185) return 0.07142857f;
                  if (opponentsFromReciever[8].dir <= -51.7793) return 0.2222222f;
                  return 0.09090909f;
                }
                return 0.1904762f;
              }
              return 0.1875f;
            }
            return 0.0325f;
          }
          if (rciverAllDistLessThan24AngLessThan4NO <= 0) {
            if (teammatesFromReciever[8].dist <= 21.0364) return 0.1333333f;
            return 0.2631579f;
          }
          return 0.05882353f;
        }
        if (opponentsFromPasser[2].dist <= 12.6049) return 0.04f;
        if (rciverOppDistLessThan24AngLessThan8NO <= 0) return 0.1034483f;
        return 0.05263158f;
      }
      if (passAngle_ <= 61.7038) {
        if (rciverOurDistLessThan24AngLessThan24NO <= 0) return 0.1818182f;
        return 0.28f;
      }
      if (passerOurDistLessThan24AngLessThan24NO <= 0) return 0.3571429f;
      return 0.4782609f;
    }
    if (passerAllDistLessThan24AngLessThan8NO <= 1) return 0.0952381f;
    return 0.04f;
  }
  if (rciverOurDistLessThan12AngLessThan12NO <= 0) {
    if (rciverOppDistLessThan8AngLessThan24NO <= 0) return 0.1052632f;
    return 0.05f;
  }
  if (teammatesFromReciever[2].dist <= 5.90164) return 0.1578947f;
  return 0.1333333f;
}

// An opponent on the narrow passer cone and another player within 12 m of the passer.
float Pass::subTree21() const {
  if (passerOppDistLessThan12AngLessThan24NO <= 0) {
    if (passerOurDistLessThan24AngLessThan8NO <= 0) return 0.2941176f;
    if (passerOurDistLessThan24AngLessThan4NO <= 0) return 0.3181818f;
    return 0.2105263f;
  }
  if (passerOppDistLessThan8AngLessThan24NO <= 0) {
    if (opponentsFromPasser[1].dist <= 7.30095) return 0.1333333f;
    return 0.1875f;
  }
  return 0.0625f;
}

// Two or more players close to the receiver.
float Pass::subTree22() const {
  if (rciverOppDistLessThan12AngLessThan24NO <= 0) {
    if (teammatesFromReciever[2].dir <= 11.9376) return 0.35f;
    if (rciverOurDistLessThan24AngLessThan4NO <= 0) return 0.2666667f;
    return 0.1818182f;
  }
  if (rciverOppDistLessThan12AngLessThan24NO <= 1) return 0.1764706f;
  return 0.05555556f;
}

// Pass of 15 to 19 m with an opponent on the narrow passer cone.
float Pass::subTree23() const {
  if (rciverOppDistLessThan24AngLessThan24NO <= 0) {
    if (passerOppDistLessThan24AngLessThan8NO <= 1) {
      if (opponentsFromPasser[1].dist <= 18.6124) return 0.1515152f;
      return 0.3513514f;
    }
    return 0.05882353f;
  }
  if (rciverOppDistLessThan8AngLessThan24NO <= 0) {
    if (opponentsFromReciever[2].dir <= -27.8047) return 0.1904762f;
    return 0.06666667f;
  }
  return subTree24();
}

// Opponents close in front of the receiver as well.
float Pass::subTree24() const {
  if (rciverOppDistLessThan24AngLessThan12NO <= 1) return 0.08f;
  return 0.04166667f;
}

// A teammate close to the passer ray, no opponent on it.
float Pass::subTree25() const {
  if (rciverOppDistLessThan24AngLessThan24NO <= 0) return 0.8723404f;
  if (opponentsFromReciever[2].dist <= 14.2273) return 0.6086957f;
  return 0.7878788f;
}

// A teammate right on the passer ray.
float Pass::subTree26() const {
  if (teammatesFromPasser[1].dist <= 3.87462) {
    if (passerAllDistLessThan24AngLessThan12NO <= 2) return 0.45f;
    return 0.2941176f;
  }
  if (passerAllDistLessThan24AngLessThan4NO <= 1) return 0.7714286f;
  return 0.5384615f;
}

// Crowded passer ray with opponents, nobody on its first 8 m and 4 degrees.
float Pass::subTree27() const {
  if (passerOppDistLessThan8AngLessThan24NO <= 0) {
    if (opponentsFromPasser[1].dir <= -9.67253) return 0.5789474f;
    if (passerOppDistLessThan12AngLessThan8NO <= 0) return 0.5357143f;
    return 0.2666667f;
  }
  if (opponentsFromPasser[2].dir <= -18.0672) return 0.3043478f;
  return 0.1538462f;
}

// A player right in front of the passer, opponents on the ray.
float Pass::subTree28() const {
  if (passerAllDistLessThan4AngLessThan24NO <= 0) {
    if (teammatesFromPasser[2].dist <= 6.22917) return 0.2083333f;
    return 0.3913043f;
  }
  return 0.07142857f;
}

// Teammates at the receiver, no opponent within 12 m of the passer.
float Pass::subTree29() const {
  if (rciverOurDistLessThan24AngLessThan12NO <= 1) {
    if (rciverOurDistLessThan12AngLessThan24NO <= 0) return 0.7608696f;
    return 0.8518519f;
  }
  if (passerOppDistLessThan24AngLessThan4NO <= 0) return 0.6129032f;
  return 0.3076923f;
}

// Teammates at the receiver, an opponent within 12 m of the passer.
float Pass::subTree30() const {
  if (passerAllDistLessThan12AngLessThan8NO <= 1) {
    if (opponentsFromPasser[1].dist <= 5.64109) return 0.2352941f;
    return 0.48f;
  }
  if (passerAllDistLessThan8AngLessThan24NO <= 1) return 0.1111111f;
  return 0.0625f;
}

// One opponent near the receiver and the passer ray crowded.
float Pass::subTree31() const {
  if (passerOppDistLessThan24AngLessThan4NO <= 0) {
    if (rciverAllDistLessThan24AngLessThan4NO <= 0) return 0.36f;
    return 0.2142857f;
  }
  if (opponentsFromPasser[4].dist <= 20.7413) return 0.05f;
  return 0.1052632f;
}

// Two or more opponents near the receiver and the passer ray crowded.
float Pass::subTree32() const {
  if (rciverOppDistLessThan24AngLessThan8NO <= 1) {
    if (opponentsFromReciever[10].dir <= -3.51167) return 0.0625f;
    return 0.0952381f;
  }
  return 0.03846154f;
}

// Pass of 19 to 22 m, only teammates near the passer ray and none within 12 m.
float Pass::subTree33() const {
  if (pointConf_ <= -2) return 0.4347826f;
  if (teammatesFromPasser[3].dist <= 18.4459) return 0.7567568f;
  return 0.6129032f;
}

// Pass of 19 to 22 m, a teammate within 12 m of the passer near the ray.
float Pass::subTree34() const {
  if (passerOurDistLessThan24AngLessThan8NO <= 1) {
    if (teammatesFromPasser[4].dir <= -13.7626) return 0.48f;
    return 0.6296296f;
  }
  if (passerAllDistLessThan4AngLessThan24NO <= 0) return 0.2666667f;
  return 0.1538462f;
}

// Pass of 19 to 22 m, an opponent near the passer ray but off its narrow cone.
float Pass::subTree35() const {
  if (opponentsFromPasser[1].dir <= 30.5517) {
    if (opponentsFromPasser[6].dir <= -62.4153) return 0.4444444f;
    return 0.2307692f;
  }
  if (passerOppDistLessThan24AngLessThan12NO <= 1) return 0.5517241f;
  return 0.3157895f;
}

// Pass of 19 to 22 m, an opponent on the narrow passer cone.
float Pass::subTree36() const {
  if (passerOppDistLessThan12AngLessThan24NO <= 0) {
    if (opponentsFromPasser[9].dist <= 28.7735) return 0.1176471f;
    return 0.2380952f;
  }
  return 0.04545455f;
}
