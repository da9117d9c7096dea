#!/usr/bin/python3
"""Writes indicator_table.h: each finance indicator computed with pandas from its formula, on prices with a gap."""
# Run it with Debian's python3, then clang-format the header.
from pathlib import Path

import numpy as np
import pandas as pd
N=40; GAP=17
i=np.arange(N)
close=np.round(50+5*np.sin(i*0.7)+i*0.3,2)
opn=np.round(close-1.1*np.sin(i*1.3),2)
high=np.round(np.maximum(opn,close)+0.4+0.3*np.abs(np.sin(i)),2)
low=np.round(np.minimum(opn,close)-0.5-0.2*np.abs(np.cos(i*0.9)),2)
vol=np.round(1000+400*np.sin(i*0.45)+50*i)
# stored volume is in thousands
keep=np.array([k!=GAP for k in range(N)])
C=pd.Series(close[keep]);O=pd.Series(opn[keep]);H=pd.Series(high[keep]);L=pd.Series(low[keep]);V=pd.Series(vol[keep]/1000)
def ewm(x,a): return x.ewm(alpha=a,adjust=False).mean()
def div(a,b,z):
    r=a/b
    r[(a==0)&(b==0)]=z
    r[(b==0)&(a!=0)]=np.nan
    return r
def wilder(x,p):
    out=[];c=0;s=0.0;prev=None
    for v in x:
        if np.isnan(v): out.append(np.nan);continue
        c+=1
        if c<p: s+=v; out.append(np.nan)
        elif c==p: s+=v; prev=s/p; out.append(prev)
        else: prev=(prev*(p-1)+v)/p; out.append(prev)
    return pd.Series(out)
P=5
E={}
E['SMA']=C.rolling(P).mean()
E['EMA']=ewm(C,2/(P+1))
m=P//2+1; E['TMA']=C.rolling(m).mean().rolling(m).mean()
w=np.arange(1,P+1); E['WMA']=C.rolling(P).apply(lambda x:(x*w).sum()/w.sum(),raw=True)
E['Median']=(H+L)/2; E['Typical']=(H+L+C)/3; E['WClose']=(H+L+2*C)/4
sd=C.rolling(P).std(ddof=0); mid=C.rolling(P).mean()
E['BollUp']=mid+2*sd; lo=mid-2*sd; E['BollLo']=lo.where(~(lo<=0),0)
E['DonUp']=H.rolling(P).max(); E['DonLo']=L.rolling(P).min()
E['EnvUp']=mid*1.05; E['EnvLo']=mid*0.95
E['BollWidth']=4*sd; E['DonWidth']=E['DonUp']-E['DonLo']
pc=C.shift(1)
tr=pd.concat([H-L,(H-pc).abs(),(pc-L).abs()],axis=1).max(axis=1); tr[0]=H[0]-L[0]
up=H.diff(); up=up.where(~(up<=0),0); dn=-L.diff(); dn=dn.where(~(dn<=0),0)
d=up-dn; pdm=up.where(d>0,0).where(~d.isna()); mdm=dn.where(d<0,0).where(~d.isna())
p_,q_=pdm[1],mdm[1]; pdm[1]=(2*p_+q_)/3; mdm[1]=(pdm[1]+q_)*0.5
strr=ewm(tr,1/P)
pdi=100*div(ewm(pdm,1/P),strr,0); mdi=100*div(ewm(mdm,1/P),strr,0)
E['PlusDI']=pdi;E['MinusDI']=mdi;E['ADX']=ewm(100*div((pdi-mdi).abs(),pdi+mdi,0),1/P)
E['TR']=tr;E['ATR']=ewm(tr,2/(P+1))
def aroon(x,p,better):
    out=[]
    for k in range(len(x)):
        if k<p: out.append(np.nan);continue
        win=list(x[k-p:k+1])[::-1]  # most recent first
        best=0
        for j in range(1,p+1):
            if better(win[j],win[best]): best=j
        out.append(100*(p-best)/p)
    return pd.Series(out)
E['AroonUp']=aroon(H,P,lambda a,b:a>b);E['AroonDn']=aroon(L,P,lambda a,b:a<b);E['AroonOsc']=E['AroonUp']-E['AroonDn']
rng=H-L
E['CLV']=div(2*C-L-H,rng,0)
mfv=div((2*C-L-H)*V,rng,0)
E['AccDist']=mfv.cumsum()
E['CMF']=div(mfv.rolling(P).mean(),V.rolling(P).mean(),0)
E['ChaikinOsc']=ewm(E['AccDist'],0.5)-ewm(E['AccDist'],2/11)
emv=((H+L)/2).diff()*div(rng,V,0); E['EMV']=emv; E['EMVSig']=emv.rolling(P).mean()
tp=(H+L+C)/3; av=tp.rolling(P).mean()
md=pd.Series([np.nan if np.isnan(av[k]) else np.mean(np.abs(av[k]-tp[k-P+1:k+1])) for k in range(len(tp))])
E['CCI']=div(tp-av,md,0)/0.015
E['DPO']=C-C.rolling(P).mean().shift(P//2+1)
ll=L.rolling(P).min(); hh=H.rolling(P).max()
fk=100*div(C-ll,hh-ll,0.5); E['FastK']=fk; E['FastD']=fk.rolling(3).mean()
ex=ewm(rng,2/(P+1)); E['ChaikinVol']=(div(ex,ex.shift(3),1)-1)*100
def sig(x,pp,percent):
    A=ewm(x,2/(6+1));B=ewm(x,2/(3+1))
    M=100*div(B-A,B,0) if percent else B-A
    S=ewm(M,2/(4+1)); return M,S,M-S
E['MACD'],E['MACDSig'],E['MACDDiv']=sig(C,0,False)
E['PPO'],E['PPOSig'],E['PPODiv']=sig(C,0,True)
E['PVO'],E['PVOSig'],E['PVODiv']=sig(V,0,True)
dc=C.diff(); G=wilder(dc.where(~(dc<=0),0).where(~dc.isna()),P); A=wilder(dc.abs(),P)
rsi=100*div(G,A,0.5); E['RSI']=rsi
E['StochRSI']=100*div(rsi-rsi.rolling(P).min(),rsi.rolling(P).max()-rsi.rolling(P).min(),0.5)
sk=fk.rolling(3).mean(); E['SlowK']=sk; E['SlowD']=sk.rolling(3).mean()
E['WilliamR']=-100*div(hh-C,hh-ll,0.5)
mf=tp*V; dtp=tp.diff()
Pp=mf.where(dtp>0,0).where(~dtp.isna()).rolling(P).mean(); Nn=mf.where(dtp<0,0).where(~dtp.isna()).rolling(P).mean()
E['MFI']=100*div(Pp,Nn+Pp,0.5)
tl=pd.concat([L,pc],axis=1).min(axis=1,skipna=False); bp=C-tl
def a_(p,wt): return wt*div(bp.rolling(p).mean(),tr.rolling(p).mean(),0.5)
E['UO']=(a_(3,4)+a_(5,2)+a_(7,1))*(100/7)
# SAR, written from the rules
def sar(h,l,ai,inc,mx):
    out=[np.nan]*len(h); rising=True; ep=0; af=ai; prev=None; prev2=None
    for k in range(len(h)):
        if prev is None: prev=k; continue
        if prev2 is None:
            if l[k]>=l[prev]: rising=True; out[k]=l[prev]; ep=max(h[prev],h[k])
            else: rising=False; out[k]=max(h[prev],h[k]); ep=l[k]
        else:
            af=min(af,mx); s=out[prev]+af*(ep-out[prev])
            if rising:
                if s>l[k]: s=ep; rising=False; ep=l[k]; af=ai
                else:
                    if h[k]>ep: ep=h[k]; af+=inc
                    s=min(s,l[prev],l[prev2])
            else:
                if h[k]>s: s=ep; rising=True; ep=h[k]; af=ai
                else:
                    if ep>l[k]: ep=l[k]; af+=inc
                    s=max(s,h[prev],h[prev2])
            out[k]=s
        prev2=prev; prev=k
    return pd.Series(out)
E['SAR']=sar(list(H),list(L),0.02,0.02,0.2)
E['OBV']=(V.where(dc>0,0).where(~dc.isna())-V.where(dc<0,0).where(~dc.isna())).cumsum()
E['PVT']=((C/pc-1)*V).cumsum()
def vidx(fall):
    out=[];idx=100.0;pv=None;pcl=None
    for k in range(len(V)):
        v=V[k];c=C[k]
        if pv is not None and ((v<pv) if fall else (v>pv)) and pcl!=0: idx=idx+(c-pcl)*idx/pcl
        out.append(idx); pv=v; pcl=c
    return pd.Series(out)
E['NVI']=vidx(True);E['NVISig']=E['NVI'].rolling(P).mean();E['PVI']=vidx(False);E['PVISig']=E['PVI'].rolling(P).mean()
E['Momentum']=C.diff(P);E['ROC']=100*(C/C.shift(P)-1)
t3=ewm(ewm(ewm(C,2/(P+1)),2/(P+1)),2/(P+1)); E['TRIX']=100*(t3/t3.shift(1)-1)
E['Performance']=100*C/C[0]-100
E['StdDev']=sd
e1=ewm(rng,0.2);e2=ewm(e1,0.2);E['MassIndex']=25*div(e1,e2,1.0).rolling(25).mean()
IDX=[0,1,2,4,5,6,7,16,17,18,19,24,30,39]
def expand(s):
    full=[];k=0
    for j in range(N):
        if j==GAP: full.append(np.nan)
        else: full.append(s[k]); k+=1
    return full
def lit(v): return "kNone" if (v is None or np.isnan(v)) else repr(float(v))
out=[]
out.append("// Generated with pandas from the formulas, on the data below, with every series missing at index %d."%GAP)
def arr(name,a): return "const std::vector<double> %s{%s};"%(name,", ".join(lit(x) if j!=GAP else "kNone" for j,x in enumerate(a)))
out.append(arr("kHigh",high));out.append(arr("kLow",low));out.append(arr("kOpen",opn));out.append(arr("kClose",close));out.append(arr("kVolume",vol))
out.append("const std::vector<int> kIndexes{%s};"%", ".join(map(str,IDX)))
out.append("const std::map<std::string, std::vector<double>> kExpected{")
for k,s in E.items():
    f=expand(list(s))
    out.append('    {"%s", {%s}},'%(k,", ".join(lit(f[j]) for j in IDX)))
out.append("};")
open(Path(__file__).with_name('indicator_table.h'),'w').write("#pragma once\n\n#include <map>\n#include <string>\n#include <vector>\n\n#include \"engine/base/numeric.h\"\n\nnamespace qlx::test::finance_table {\n\nconstexpr double kNone = NoValue;\n\n"+"\n".join(out)+"\n\n}  // namespace qlx::test::finance_table\n")
